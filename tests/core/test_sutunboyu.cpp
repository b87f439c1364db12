// The defined sizes of the text columns as the schema gives them, and the limit they set on the boxes that write
// them.
#include "core/sutunboyu.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

TEST(SutunBoyu, TheSchemaGivesEachTextColumnItsSize) {
    struct Durum {
        const char* tablo;
        const char* sutun;
        int boyut;
    };
    const Durum durumlar[] = {
        {"uye", "sinif", 10},       {"UYE", "Sinif", 10},      {"uye", "adres", 255}, // a bare char
        {"uye", "telefon", 15},     {"kodlist", "kodnum", 50}, {"tbuser", "adi2", 40},
        {"ayarlar", "ayar", 255},   {"kasa", "bilgi", 255},    {"kitap", "barkod", 13},
        {"kitap", "aciklama", 0},   {"kitap", "adet", 0},      {"uye", "bitis", 0}, // memo, number, date
        {"tbSMSSablon", "metin", 0}, {"uye", "yok", 0},        {"yok", "sinif", 0},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(core::sutunBoyu(QString::fromLatin1(d.tablo), QString::fromLatin1(d.sutun)), d.boyut)
            << d.tablo << "." << d.sutun;
}

TEST(SutunBoyu, BoxesHoldNoMoreThanTheirColumn) {
    QLineEdit satir;
    core::sutunSiniri(&satir, QStringLiteral("uye"), QStringLiteral("sinif"));
    satir.insert(QStringLiteral("Mezunlar 2024"));
    EXPECT_EQ(satir.text(), QStringLiteral("Mezunlar 2"));

    QComboBox acilir;
    acilir.setEditable(true);
    core::sutunSiniri(&acilir, QStringLiteral("uye"), QStringLiteral("sinif"));
    acilir.setEditText(QStringLiteral("TopluUyeGrp001"));
    EXPECT_EQ(acilir.currentText(), QStringLiteral("TopluUyeGr"));

    // A plain text box drops what goes beyond, also when pasted; the caret stays where the typing was.
    QPlainTextEdit metin;
    core::sutunSiniri(&metin, QStringLiteral("kasa"), QStringLiteral("bilgi"), 55);
    metin.insertPlainText(QString(150, u'a'));
    metin.insertPlainText(QString(100, u'b'));
    EXPECT_EQ(metin.toPlainText(), QString(150, u'a') + QString(50, u'b'));
    EXPECT_EQ(metin.textCursor().position(), 200);

    // Without a sized column nothing is limited.
    QLineEdit serbest;
    core::sutunSiniri(&serbest, QStringLiteral("kitap"), QStringLiteral("aciklama"));
    EXPECT_EQ(serbest.maxLength(), QLineEdit().maxLength());
}
