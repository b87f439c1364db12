#pragma once
// "Toplu Üye Fotoğraf Güncelleme": a work list of members, a folder scanned for each ticked member's picture file
// (named by member number), and the files stored as the members' photos; also deletes the stored photos of the
// ticked members and of every deleted member.
#include "bulk/uyelistepenceresi.h"

class QLabel;
class QListWidget;

class frmTopluUyeFoto : public toplu::UyeListePenceresi {
    Q_OBJECT
public:
    explicit frmTopluUyeFoto(QWidget* parent = nullptr);
    ~frmTopluUyeFoto() override;

    // The pause after each deleted member's photo in the clean-up (tests set 0).
    int temizlikBeklemesiMs = 100;
    // The previews follow the current row while set.
    bool onizlemeAcik = false;

    void bar_ButtonClick(const QString& anahtar) override;
    void formAktif(bool aktif) override;
    void SepetYukle() override;

    // Shows a picture in imgFoto(0) (kayitli: the current row's stored photo, fotoYol set to it) or imgFoto(1).
    bool fotogoster(bool kayitli, QString& fotoYol);
    void resimsil(const QString& knum);
    // Stores the file of a row's photo column as its member's photo; false when the copy failed.
    bool resimKopyala(int satir);

    void fototara();
    void btnDegistir_Click();
    void btnGozat_Click();
    void silinenFotolariSil();

    QLabel* lblPath() const { return m_lblPath; }
    QListWidget* lstDosyaTur() const { return m_lstDosyaTur; }
    QLabel* imgFoto(int i) const { return m_imgFoto[i]; }

protected:
    void formYukle() override;
    void ilkHaleGetir() override;
    bool eklenebilir(const QString& eklenecek) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void fotolariIsle(bool guncelle);
    void onizle();

    QLabel* m_lblPath = nullptr;
    QListWidget* m_lstDosyaTur = nullptr;
    QLabel* m_imgFoto[2] = {};
    QLabel* m_lblFoto[2] = {};
    QPushButton* m_btnDegistir = nullptr;
    QPushButton* m_btnGozat = nullptr;
};
