#pragma once
// Handing work to the loan desk "frmOdunc" through the window registry, without knowing its class. The desk
// offers, by name: the boolean property "hizliara", the line edits "txtBarkod", "txtSira" and "txtNumara(1)",
// the tab widget "tabOdunc", and the invokable method bul(int). While the desk is not registered nothing happens.
#include <QString>
#include <functional>

class QWidget;

namespace anapencere {

// Gets the desk, lets hazirla fill it, then shows it modally. Answers false (and calls nothing) when the desk
// is not registered.
bool oduncMasasiniAc(const std::function<void(QWidget* masa)>& hazirla, const std::function<void()>& gostermeden = {});

// Helpers for hazirla.
void masaKutusunaYaz(QWidget* masa, const QString& kutuAdi, const QString& metin);
void masaSekmesiSec(QWidget* masa, int sekme);
void masaBul(QWidget* masa, int indeks);

} // namespace anapencere
