// The icon built into the program: every size the desktop asks for is there, as a picture
// of that size.
#include "ui/app/ProgramIcon.h"

#include <QTest>

class ProgramIconTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everySizeIsBuiltIn() {
        const QIcon icon = rtw::ui::programIcon();
        const QList<QSize> sizes = icon.availableSizes();
        for (const int size : {16, 32, 48, 64, 128, 256}) {
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
            const QImage image = icon.pixmap(QSize(size, size)).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            // Not a blank square: the picture has transparent corners and opaque parts.
            QCOMPARE(qAlpha(image.pixel(0, size - 1)), 0);
            QCOMPARE(qAlpha(image.pixel(size / 4, size / 2)), 255);
        }
    }
};

QTEST_MAIN(ProgramIconTest)
#include "ProgramIconTest.moc"
