/*
 * Keeps each committed character whose CP1252 form the field's filter lets through, in order, and
 * drops the rest.
 */
#include "ui/widgets/InputMethodFilter.h"

#include "ui/widgets/QtText.h"

#include <QList>

namespace rtw::ui {

QString filteredCommitString(const QString& commit, KeyFilter filter) {
    QString kept;
    for (char32_t c : commit.toUcs4()) {
        if (filterKeeps(filter, cp1252FromQChar(c))) {
            kept += QString::fromUcs4(&c, 1);
        }
    }
    return kept;
}

} // namespace rtw::ui
