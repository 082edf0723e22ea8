/*
 * Measures texts in the model's units and applies a field's typed limit for the edit controls that
 * derive from FieldControl.
 */
#include "ui/widgets/FieldControl.h"

#include "ui/widgets/QtText.h"

#include <QList>

#include <algorithm>

namespace rtw::ui {

QString FieldControl::modelText() const {
    return qStringFromCp1252(m_config.text(m_id));
}

qsizetype FieldControl::modelLength(const QString& displayText) {
    qsizetype length = 0;
    for (char32_t c : displayText.toUcs4()) {
        // QTextCursor::selectedText gives line breaks as U+2029, so it counts two like a line
        // feed.
        length += (c == U'\n' || c == U'\u2029') ? 2 : 1;
    }
    return length;
}

qsizetype FieldControl::roomForInsertion(qsizetype lengthWithoutInsertion) const {
    const auto before = static_cast<qsizetype>(m_config.text(m_id).size());
    // A text longer than the limit keeps its length: limit 160, stored 200, rest 195 leaves room
    // 5.
    const qsizetype limit = std::max<qsizetype>(info().typedLimit, before);
    return std::max<qsizetype>(0, limit - lengthWithoutInsertion);
}

void FieldControl::cutToLimit(QString& edited, int& cursor) const {
    const qsizetype excess = modelLength(edited) - roomForInsertion(0);
    if (excess > 0) {
        // Only text before the cursor is removed: excess 3 with cursor 10 deletes positions 7 to
        // 9.
        const qsizetype cut = std::min<qsizetype>(excess, cursor);
        edited.remove(cursor - cut, cut);
        cursor -= static_cast<int>(cut);
    }
}

} // namespace rtw::ui
