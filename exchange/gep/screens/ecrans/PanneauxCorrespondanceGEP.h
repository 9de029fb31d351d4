#pragma once
// The panels every correspondence list window of the imported data's work
// group lays out the same way: the title across the top; under it, when the
// base holds several establishments, the choice of the establishment shown
// (the work group's, a change refreshing the window and the display); the
// list's panel a margin below; at the bottom, a margin above the window's
// bottom, the button panel with its buttons stacked from the bottom up.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

class QComboBox;
class QPushButton;
class QRect;
class QWidget;

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;
class TZemCustomList;

class TPanneauxCorrespondanceGEP {
 public:
  // The panels made in the window; the list made in its panel.
  TPanneauxCorrespondanceGEP(QWidget& fenetre, const char* nomListe);

  QWidget* PanelFenetre;
  TXeSkinPanelTitre* PanelTitre;
  QWidget* PanelEtablissement;
  QComboBox* ComboEtablissement;
  QWidget* PanelListe;
  TXeSkinListe* Liste;
  QWidget* PanelBoutons;

  // A button of the button panel, by its component name.
  QPushButton* Bouton(const char* nom);
  // The combo filled from the work group, shown with several establishments.
  void RemplirEtablissements();
  // Run after the work group took another establishment from the combo.
  std::function<void()> ApresChangementEtablissement;
  // The options every correspondence list takes: several rows selected,
  // neither deletion nor creation, changes outside consultation only; two
  // heading rows, rows 19 pixels high.
  static void PreparerListe(TXeSkinListe& liste);
  // The list's extraction caption: the rows shown, " / ", and the records.
  static void LegendeExtraction(TXeSkinListe& liste, std::int32_t affiches, std::int32_t total);
  // A heading cell of these lists: bold and centred, 3 and 1 pixels in.
  static void DessinerTitre(TZemCustomList& liste, const QRect& r, const std::string& texte);
  // The sort column the base's own list of that kind keeps (its settings'
  // column "tri" of the kind's catalogue) when this list shows it and it
  // is not the separator given, else the default column.
  static std::string ColonneTriGardee(const TXeSkinListe& liste, std::span<const char* const> catalogue,
                                      std::uint8_t tri, const char* parDefaut,
                                      const char* separateur = nullptr);
  // The layout: `boutons` (buttons or check boxes) from the bottom up, those
  // hidden left out.
  void Disposer(int marge, int hauteurBoutons, const std::vector<QWidget*>& boutons);

 private:
  bool remplissage_ = false;
};

}  // namespace zem
