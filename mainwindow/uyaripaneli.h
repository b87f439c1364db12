#pragma once
// The warnings panel "Uyarılar" (fraUyarilar) of the home page: the link asking for the settings to be entered
// (lblActive(1)), and the notes that a barcode reader is in use for books (picKbarkod) and for members
// (picUbarkod), stacked by uyariduzenle from the settings.
#include <QGroupBox>

class QLabel;
class QPushButton;

class UyariPaneli : public QGroupBox {
    Q_OBJECT
public:
    explicit UyariPaneli(QWidget* parent = nullptr);

    // Shows or hides the panel and its items and stacks them.
    void uyariduzenle();
    // The settings load and save: the link lblActive(1) and the panel take this visibility.
    void ayarUyarisiGoster(bool gorunur);

    bool ayarUyarisiGorunur() const { return m_ayarUyarisi; }
    QLabel* lblActive() const { return m_lblActive; }
    QWidget* picKbarkod() const { return m_picKbarkod; }
    QWidget* picUbarkod() const { return m_picUbarkod; }
    QPushButton* btnuyariGizle() const { return m_btnGizle; }

Q_SIGNALS:
    // The link was clicked: the main window raises the lower panel on its settings page.
    void ayarlarIstendi();

private:
    QWidget* notYap(const QString& ad, const QString& etiketAdi, const QString& metin);

    bool m_ayarUyarisi = false;
    QLabel* m_lblActive = nullptr;
    QWidget* m_picKbarkod = nullptr;
    QWidget* m_picUbarkod = nullptr;
    QPushButton* m_btnGizle = nullptr;
};
