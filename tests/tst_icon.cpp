// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The icon the windows use: compiled into the program, drawn by Qt's SVG plugin crisp at
// every size a desktop asks for, and the same picture as the icon the launcher installs.
#include <QIcon>
#include <QImage>
#include <QtTest>

class TestIcon : public QObject {
    Q_OBJECT

private slots:
    void drawnAtEverySize_data();
    void drawnAtEverySize();
    void sameAsTheInstalledIcon();
};

void TestIcon::drawnAtEverySize_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512})
        QTest::addRow("%d", size) << size;
}

void TestIcon::drawnAtEverySize()
{
    QFETCH(int, size);
    const QIcon icon(QStringLiteral(STEER_ICON));
    QVERIFY2(!icon.isNull(), "the icon resource or the SVG plugin is missing");
    const QImage image =
        icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(size, size));

    // Rounded corners, a dark tyre all round the wheel, a red steering axis.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    int dark = 0;
    int red = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb p = image.pixel(x, y);
            dark += qAlpha(p) > 200 && qGray(p) < 80;
            red += qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90;
        }
    }
    QVERIFY2(dark > size * size / 10, qPrintable(QString::number(dark)));
    QVERIFY2(red > size * size / 100, qPrintable(QString::number(red)));
}

void TestIcon::sameAsTheInstalledIcon()
{
    const QIcon compiled(QStringLiteral(STEER_ICON));
    const QIcon installed(QStringLiteral(STEER_ICON_FILE));
    QVERIFY(!installed.isNull());
    QCOMPARE(compiled.pixmap(QSize(64, 64)).toImage(), installed.pixmap(QSize(64, 64)).toImage());
}

QTEST_MAIN(TestIcon)
#include "tst_icon.moc"
