/*
 * Edits the working-time limits of teachers and classes through two embeddable panels, one for
 * maximum hours and one for guaranteed free periods, and through a modal window holding the
 * free-period settings again. Remplir, or the window's constructor, filters the resources, reads
 * their shared values through WinJoursGarantis and sets the controls. A save passes item positions
 * rather than amounts back to WinJoursGarantis, which returns the resources it changed; a
 * non-empty result marks the base as modified. With several resources each list starts with an
 * extra "as is" item, which shifts the numbers by one, so filling, reading and saving must agree
 * on the resource count. The panels save at each change when EnregistrementImmediat is set, and
 * miseAJour_ silences their handlers during a fill.
 */
#include "ui/grids/contraintes/ecrans/FicJoursGarantis.h"

#include <QLabel>

#include <algorithm>

#include "framework/Traduction.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinRessource.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/WinMulti.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace J = WinJoursGarantis;

// Pairs of key and French text, handed to the translation tables by Initialiser. The panels and
// the window mostly have separate keys, but some, such as the confirmation question, serve both,
// so rewording one can change two places.
const Traduction::TTexte TextesFicJoursGarantis[] = {
    {"FicAffDonneeGrilleZemMaximumHoraire", "Max Horaire :"},
    {"FicAffDonneeGrilleZemJ", "Journée :"},
    {"FicAffDonneeGrilleZemM", "Matin :"},
    {"FicAffDonneeGrilleZemAM", "Après-midi :"},
    {"FicAffDonneeGrilleZemPlagesLibresGaranties", "Plages libres garanties"},
    {"FicAffDonneeGrilleZemLiberer", "Libérer"},
    {"FicAffDonneeGrilleZemJourneesLibres", "Journées"},
    {"FicAffDonneeGrilleZemDemiJourneesLibres", "Demi-journées"},
    {"FicAffDonneeGrilleZemMaxDemiJournees", "Maximum de demi-journées de travail"},
    {"FicAffDonneeGrilleZemAutoriser", "Autoriser"},
    {"FicAffDonneeGrilleZemMatin", "matin(s)"},
    {"FicAffDonneeGrilleZemApresMidi", "après-midi"},
    {"FicAffDonneeGrilleZemUneDemiJourneeParJour", "Ne travailler qu'une demi-journée par jour"},
    {"FicJoursGarantisTitre", "Plages libres garanties"},
    {"FicJoursGarantisMatinOuAM", "Ne travailler que le matin ou l'après-midi d'une même journée"},
    {"FicJoursGarantisPLG", "Plages libres garanties"},
    {"FicJoursGarantisGarantir", "Garantir"},
    {"FicJoursGarantisJournees", "journée(s)"},
    {"FicJoursGarantisDemiJours", "demi-journée(s)"},
    {"FicJoursGarantisDJT", "Demi-journées travaillées au plus"},
    {"FicJoursGarantisMTravail", "Matins"},
    {"FicJoursGarantisAMTravail", "Après-midi"},
    {"FicJoursGarantisProfs", "professeurs"},
    {"FicJoursGarantisClasses", "classes"},
    {"FicJoursGarantisValider", "Valider"},
    {"FicJoursGarantisAnnuler", "Annuler"},
    {"FicJoursGarantisConfirmerModif",
     "Les valeurs choisies vont remplacer celles de toutes les ressources sélectionnées. "
     "Voulez-vous continuer ?"},
};

// Looked up again at each call instead of being kept, so that a list filled after the current base
// or its grid has changed follows the new dimensions.
const TypeGeometrieGrille& Dimensions() { return WinPreference::DimensionsGrille(NetBase::BaseCourante, 0); }

// Sized to its text at once, because the constructors lay their rows out from the widgets' actual
// widths and heights.
QLabel* Libelle(QWidget* parent, const char* nom, const char* cle) {
  auto* l = new QLabel(VersQString(Traduire(cle)), parent);
  l->setObjectName(VersQString(nom));
  l->adjustSize();
  return l;
}

// The height of 22 is also the row height Rangee centres on; the two have to change together.
TXebsSkinComboBox* Combo(QWidget* parent, const char* nom, int largeur) {
  auto* c = new TXebsSkinComboBox(parent);
  c->setObjectName(VersQString(nom));
  c->resize(largeur, 22);
  return c;
}

// An empty text gives a bare box. The panel uses this where a list stands between the box and the
// word that ends the phrase.
TXeSkinCheckBox* Case(QWidget* parent, const char* nom, const std::string& texte) {
  auto* c = new TXeSkinCheckBox(parent);
  c->setObjectName(VersQString(nom));
  c->SetCaption(texte);
  c->resize(c->sizeHint());
  return c;
}

// Laid out from x along a row: each widget after the previous one, with a gap.
int Rangee(int x, int y, std::initializer_list<std::pair<QWidget*, int>> elements) {
  // Each widget is centred in a row 22 pixels high: a label of height 16 goes down by 3, a list of
  // height 22 stays at y.
  for (auto [w, ecart] : elements) {
    w->move(x, y + (22 - w->height()) / 2);
    x += w->width() + ecart;
  }
  // The gap after the last widget is counted too, so callers that use the result as the right edge
  // give that one a gap of 0. From x = 10, widths 40 (gap 5) and 70 (gap 0) return 125.
  return x;
}

// Inverse of Coche below. The two must stay symmetrical, or a box shown and read back untouched
// would come out as a change.
TCheckBoxState Etat(J::TCoche c) {
  switch (c) {
    case J::TCoche::Oui:
      return TCheckBoxState::cbChecked;
    case J::TCoche::Grisee:
      return TCheckBoxState::cbGrayed;
    default:
      return TCheckBoxState::cbUnchecked;
  }
}

J::TCoche Coche(const TXeSkinCheckBox& c) {
  switch (c.State()) {
    case TCheckBoxState::cbChecked:
      return J::TCoche::Oui;
    case TCheckBoxState::cbGrayed:
      return J::TCoche::Grisee;
    default:
      return J::TCoche::Non;
  }
}

// A list of the "as is" item (with several resources) and 0 to n.
void RemplirEntiers(TXebsSkinComboBox& c, int n, bool plusieurs) {
  // With several resources the number i sits at item i + 1, behind the "as is" item; with one it
  // sits at item i. For n = 5 that makes 7 items or 6.
  c.Vider();
  if (plusieurs) c.AjouterElement(Traduire("FicJoursGarantisTelQuel"));
  for (int i = 0; i <= n; ++i) c.AjouterElement(std::to_string(i));
}

// The controls of the guaranteed free periods, in the panel and in the
// window alike: the free days, free half-days, mornings and afternoons
// lists, the mornings, afternoons and half-day boxes.
struct TControlesPlages {
  // Filled by position in the callers' braces. The lists all have one type, as have the boxes, so
  // the compiler would not notice two of them swapped: keep this order in each caller.
  TXebsSkinComboBox *Journees, *DemiJours, *Matins, *ApresMidis;
  TXeSkinCheckBox *Matin, *ApresMidi, *DemiJournee;
};

// The controls filled with what the resources share ("Tel quel" first with
// several); the values read.
J::TPlagesLibres AfficherPlages(const TControlesPlages& c, const std::vector<J::TRessource>& ressources) {
  const bool plusieurs = ressources.size() > 1;
  // A negative day count is raised to 0, so each list still offers at least the item 0.
  const int jours = std::max<int>(Dimensions().NombreJours, 0);
  RemplirEntiers(*c.Journees, jours, plusieurs);
  // A day has two halves: a 5-day grid offers 0 to 10 free half-days, against 0 to 5 for the other
  // lists.
  RemplirEntiers(*c.DemiJours, 2 * jours, plusieurs);
  RemplirEntiers(*c.Matins, jours, plusieurs);
  RemplirEntiers(*c.ApresMidis, jours, plusieurs);
  const J::TPlagesLibres p = J::LirePlagesLibres(ressources, jours);
  // The numbers in TPlagesLibres are item positions, not amounts: with several resources, 2 free
  // days is position 3. The lists have to be filled before this, since a position needs its item
  // to exist.
  c.Journees->SetItemIndex(p.JoursLibres);
  c.DemiJours->SetItemIndex(p.DemiJoursLibres);
  c.Matins->SetItemIndex(p.Matins);
  c.ApresMidis->SetItemIndex(p.ApresMidis);
  // Values that differ among the resources gray their box.
  for (TXeSkinCheckBox* b : {c.Matin, c.ApresMidi, c.DemiJournee}) {
    // Chargement is raised on the three boxes before the first state is set and dropped after the
    // last, so the whole group loads as one step. AllowGrayed comes before SetState because a
    // shared value may be undecided.
    b->AllowGrayed = plusieurs;
    b->Chargement = true;
  }
  c.Matin->SetState(Etat(p.Matin));
  c.ApresMidi->SetState(Etat(p.ApresMidi));
  c.DemiJournee->SetState(Etat(p.UneDemiJournee));
  for (TXeSkinCheckBox* b : {c.Matin, c.ApresMidi, c.DemiJournee}) b->Chargement = false;
  return p;
}

// Reads back in the same terms AfficherPlages writes: item positions for the lists, three-state
// marks for the boxes. Disabled and hidden controls are read like the others, so what they hold
// still reaches the save.
J::TPlagesLibres PlagesAffichees(const TControlesPlages& c) {
  J::TPlagesLibres p;
  p.JoursLibres = c.Journees->ItemIndex();
  p.DemiJoursLibres = c.DemiJours->ItemIndex();
  p.Matins = c.Matins->ItemIndex();
  p.ApresMidis = c.ApresMidis->ItemIndex();
  p.Matin = Coche(*c.Matin);
  p.ApresMidi = Coche(*c.ApresMidi);
  p.UneDemiJournee = Coche(*c.DemiJournee);
  return p;
}

}  // namespace

// ---------------------------------------------------------------------------
// Maximum hours

TPanelMaximumHoraire::TPanelMaximumHoraire(QWidget* parent) : QWidget(parent) {
  // The controls are created, wired and placed here but hold no values; the lists stay empty until
  // Remplir is called.
  setObjectName(QStringLiteral("PanelMaximumHoraire"));
  LabelMaximumHoraire =
      Libelle(this, "LabelMaximumHoraire", "FicAffDonneeGrilleZemMaximumHoraire");
  LabelMaxJournee = Libelle(this, "LabelMaxJournee", "FicAffDonneeGrilleZemJ");
  LabelMaxMatin = Libelle(this, "LabelMaxMatin", "FicAffDonneeGrilleZemM");
  LabelMaxApresMidi = Libelle(this, "LabelMaxApresMidi", "FicAffDonneeGrilleZemAM");
  // As wide as the wider of the two words, and the arrow.
  const QFontMetrics m(font());
  const int largeur = std::max(m.horizontalAdvance(VersQString(Traduire("FicMaxHrTelQuel"))),
                               m.horizontalAdvance(VersQString(Traduire("FicMaxHrSans")))) +
                      25;
  ComboBoxMaxJournee = Combo(this, "ComboBoxMaxJournee", std::max(largeur, 70));
  ComboBoxMaxMatin = Combo(this, "ComboBoxMaxMatin", std::max(largeur, 70));
  ComboBoxMaxApresMidi = Combo(this, "ComboBoxMaxApresMidi", std::max(largeur, 70));
  // The half-day lists are bounded before the save, so that the positions written fit the new day
  // maximum. If the afternoon list stood at item 5 and now ends at item 3, item 3 is saved along
  // with the day.
  ComboBoxMaxJournee->OnChange = [this](TXebsSkinComboBox&) {
    if (miseAJour_) return;
    BornerCombosMaxDemiJournee();
    if (EnregistrementImmediat) EnregistrerMaxHoraires();
  };
  // A half-day maximum bounds nothing else: the day's list is left as it is and the three
  // positions are saved together.
  for (TXebsSkinComboBox* c : {ComboBoxMaxMatin, ComboBoxMaxApresMidi})
    c->OnChange = [this](TXebsSkinComboBox&) {
      if (!miseAJour_ && EnregistrementImmediat) EnregistrerMaxHoraires();
    };
  LabelMaximumHoraire->move(10, 2);
  Rangee(10, 7 + LabelMaximumHoraire->height(),
         {{LabelMaxJournee, 5}, {ComboBoxMaxJournee, 15}, {LabelMaxMatin, 5},
          {ComboBoxMaxMatin, 15}, {LabelMaxApresMidi, 5}, {ComboBoxMaxApresMidi, 0}});
  setMinimumHeight(7 + LabelMaximumHoraire->height() + 22 + 6);
}

// Rebuilds the list for 0 to valeurs places, preceded by -1, the "as is" item, with several
// resources. The selected position is kept when it still exists and otherwise brought down to the
// last item: position 6 in a list rebuilt with valeurs = 4 becomes 5 with several resources, 4
// with one.
void TPanelMaximumHoraire::RemplirCombo(TXebsSkinComboBox& combo, int valeurs) {
  const int pph = Dimensions().PlacesParHeure;
  const int item = combo.ItemIndex();
  combo.Vider();
  for (int v = Plusieurs() ? -1 : 0; v <= valeurs; ++v)
    combo.AjouterElement(J::TexteMaxHoraire(v, pph));
  // An unselected list (-1) comes back on item 0, unless it has no item at all, in which case it
  // stays at -1.
  combo.SetItemIndex(std::min(std::max(item, 0), combo.count() - 1));
}

// Runs in a fixed order: the day's list and its item first, then the half-day lists, whose length
// depends on that item, and their own items last. miseAJour_ covers all of it, so showing the
// values can't save them.
void TPanelMaximumHoraire::Remplir(const std::vector<J::TRessource>& ressources) {
  miseAJour_ = true;
  // The list kept here is the filtered one, and Plusieurs and the saves work from it: a selection
  // of several resources may count as one once filtered.
  ressources_ = J::RessourcesAvecMaxima(ressources);
  std::vector<std::int32_t> jour, matin, apresMidi;
  for (const J::TRessource& r : ressources_) {
    const J::TValeurs v = J::LireValeurs(r);
    jour.push_back(v.MaxJour);
    matin.push_back(v.MaxMatin);
    apresMidi.push_back(v.MaxApresMidi);
  }
  // Drops the position left by the previous resources, which RemplirCombo would otherwise carry
  // over.
  ComboBoxMaxJournee->SetItemIndex(-1);
  RemplirCombo(*ComboBoxMaxJournee, Dimensions().PlacesParJour);
  // No maximum shows the "as is" item of several resources.
  const int itemJour = J::ItemCommun(jour, Plusieurs(), ComboBoxMaxJournee->count());
  ComboBoxMaxJournee->SetItemIndex(!jour.empty() && jour[0] == 0 ? 0 : itemJour);
  // Must follow the choice of the day's item, which bounds both lists, and precede the lookups
  // below, which need the lists' final counts.
  BornerCombosMaxDemiJournee();
  // As for the day: no maximum shared by several shows their "as is" item.
  const auto item = [this](const std::vector<std::int32_t>& v, TXebsSkinComboBox& combo) {
    // With several resources item 1 is the value 0, so two resources both at 0 give i = 1 and are
    // shown on item 0. With one resource, item 0 already is the value 0 and i is kept.
    const int i = J::ItemCommun(v, Plusieurs(), combo.count());
    return Plusieurs() && i == 1 && v[0] == 0 ? 0 : i;
  };
  ComboBoxMaxMatin->SetItemIndex(item(matin, *ComboBoxMaxMatin));
  ComboBoxMaxApresMidi->SetItemIndex(item(apresMidi, *ComboBoxMaxApresMidi));
  miseAJour_ = false;
}

void TPanelMaximumHoraire::BornerCombosMaxDemiJournee() {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // Turns the item into a number of places: with several resources item 9 means 8 places and item
  // 0, "as is", gives -1; with one resource item 8 means 8.
  const int maxJour = ComboBoxMaxJournee->ItemIndex() - (Plusieurs() ? 1 : 0);
  const J::TLongueurs l =
      J::LongueursDemiJournees(Dimensions().PlacesParJour, infos.DemiPension.DebutDemiPension,
                               infos.DemiPension.FinDemiPension, maxJour);
  // The refill can lower a selected half-day maximum that no longer fits. Remplir sets both items
  // again afterwards, whereas the day's change handler keeps the lowered ones and may save them.
  RemplirCombo(*ComboBoxMaxMatin, l.Matin);
  RemplirCombo(*ComboBoxMaxApresMidi, l.ApresMidi);
}

// Hands over item positions together with the resource list they were filled for; the "as is"
// shift depends on the size of that list.
void TPanelMaximumHoraire::EnregistrerMaxHoraires() {
  const std::vector<J::TRessource> changees =
      J::EnregistrerMaxHoraires(ressources_, ComboBoxMaxJournee->ItemIndex(),
                                ComboBoxMaxMatin->ItemIndex(), ComboBoxMaxApresMidi->ItemIndex());
  // When no resource has changed, the base is not marked as modified and the callback isn't run.
  // Otherwise the callback, if one is set, receives the changed resources, after the base has been
  // marked.
  if (changees.empty()) return;
  WinFichier::SignalerBaseModifiee();
  if (ApresEnregistrement) ApresEnregistrement(changees);
}

// ---------------------------------------------------------------------------
// Guaranteed free periods

TPanelPlagesLibresGaranties::TPanelPlagesLibresGaranties(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PanelPlagesLibresGaranties"));
  LabelPlagesLibresGaranties =
      Libelle(this, "LabelPlagesLibresGaranties", "FicAffDonneeGrilleZemPlagesLibresGaranties");
  LabelLiberer = Libelle(this, "LabelLiberer", "FicAffDonneeGrilleZemLiberer");
  ComboBoxJourneesLibres = Combo(this, "ComboBoxJourneesLibres", 70);
  LabelJourneesLibres = Libelle(this, "LabelJourneesLibres", "FicAffDonneeGrilleZemJourneesLibres");
  ComboBoxDemiJourneesLibres = Combo(this, "ComboBoxDemiJourneesLibres", 70);
  LabelDemiJourneesLibres =
      Libelle(this, "LabelDemiJourneesLibres", "FicAffDonneeGrilleZemDemiJourneesLibres");
  LabelMaxDemiJournees =
      Libelle(this, "LabelMaxDemiJournees", "FicAffDonneeGrilleZemMaxDemiJournees");
  LabelAutoriser = Libelle(this, "LabelAutoriser", "FicAffDonneeGrilleZemAutoriser");
  // Without a caption, as its list and then its word follow it on the row: box, number,
  // "matin(s)".
  CheckBoxMatin = Case(this, "CheckBoxMatin", {});
  ComboBoxMatin = Combo(this, "ComboBoxMatin", 70);
  LabelMatin = Libelle(this, "LabelMatin", "FicAffDonneeGrilleZemMatin");
  CheckBoxApresMidi = Case(this, "CheckBoxApresMidi", {});
  ComboBoxApresMidi = Combo(this, "ComboBoxApresMidi", 70);
  LabelApresMidi = Libelle(this, "LabelApresMidi", "FicAffDonneeGrilleZemApresMidi");
  CheckBoxUneDemiJourneeParJour =
      Case(this, "CheckBoxUneDemiJourneeParJour",
           Traduire("FicAffDonneeGrilleZemUneDemiJourneeParJour"));
  for (TXebsSkinComboBox* c :
       {ComboBoxJourneesLibres, ComboBoxDemiJourneesLibres, ComboBoxMatin, ComboBoxApresMidi})
    c->OnChange = [this](TXebsSkinComboBox&) { Changement(); };
  // The list is brought into line with the box before the save, so that unchecking the box for
  // several resources saves the list already back on "as is".
  for (TXeSkinCheckBox* c : {CheckBoxMatin, CheckBoxApresMidi})
    c->OnClick = [this](TXeCustomCBRB&) {
      if (miseAJour_) return;
      ActiverComboDemiJournees();
      Changement();
    };
  // The grayed state stands for values that differ among the resources. A click that lands on it
  // decides nothing, so nothing is saved.
  CheckBoxUneDemiJourneeParJour->OnClick = [this](TXeCustomCBRB&) {
    if (!miseAJour_ && CheckBoxUneDemiJourneeParJour->State() != TCheckBoxState::cbGrayed)
      Changement();
  };
  // y runs down the panel: each row of controls takes 28 pixels, 22 for the controls and 6 of
  // space, and each heading its own height plus 4. DisposerPourClasses relies on the same 28.
  int y = 2;
  LabelPlagesLibresGaranties->move(10, y);
  y += LabelPlagesLibresGaranties->height() + 4;
  Rangee(20, y,
         {{LabelLiberer, 10}, {ComboBoxJourneesLibres, 5}, {LabelJourneesLibres, 20},
          {ComboBoxDemiJourneesLibres, 5}, {LabelDemiJourneesLibres, 0}});
  y += 28;
  LabelMaxDemiJournees->move(10, y);
  y += LabelMaxDemiJournees->height() + 4;
  Rangee(20, y,
         {{LabelAutoriser, 10}, {CheckBoxMatin, 2}, {ComboBoxMatin, 5}, {LabelMatin, 20},
          {CheckBoxApresMidi, 2}, {ComboBoxApresMidi, 5}, {LabelApresMidi, 0}});
  y += 28;
  CheckBoxUneDemiJourneeParJour->move(20, y);
  setMinimumHeight(y + CheckBoxUneDemiJourneeParJour->height() + 4);
}

// To be called once: the shift is measured between two labels that do not move themselves, so a
// second call would push the remaining controls up again.
void TPanelPlagesLibresGaranties::DisposerPourClasses() {
  // The free days and half-days are a teacher's: their row goes, the rest
  // moves up in its place.
  const int haut = LabelLiberer->y() - LabelPlagesLibresGaranties->y() + 28;
  // The hidden lists are still filled by Remplir and read by Plages, so for classes their
  // positions go to the save as they were loaded.
  for (QWidget* w : std::initializer_list<QWidget*>{
           LabelPlagesLibresGaranties, LabelLiberer, ComboBoxJourneesLibres, LabelJourneesLibres,
           ComboBoxDemiJourneesLibres, LabelDemiJourneesLibres})
    w->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{
           LabelMaxDemiJournees, LabelAutoriser, CheckBoxMatin, ComboBoxMatin, LabelMatin,
           CheckBoxApresMidi, ComboBoxApresMidi, LabelApresMidi, CheckBoxUneDemiJourneeParJour})
    w->move(w->x(), w->y() - haut + 2);
  // Reduced by exactly the distance the controls moved, haut - 2, because DisposerFenetreMaxima
  // takes the panel's height from this minimum.
  setMinimumHeight(minimumHeight() - haut + 2);
}

void TPanelPlagesLibresGaranties::Remplir(const std::vector<J::TRessource>& ressources) {
  miseAJour_ = true;
  ressources_ = J::RessourcesAvecMaxima(ressources);
  AfficherPlages({ComboBoxJourneesLibres, ComboBoxDemiJourneesLibres, ComboBoxMatin, ComboBoxApresMidi,
                  CheckBoxMatin, CheckBoxApresMidi, CheckBoxUneDemiJourneeParJour},
                 ressources_);
  // Comes after the boxes have received their states, which decide whether each list is enabled,
  // and before miseAJour_ drops, since it may move a list to item 0.
  ActiverComboDemiJournees();
  miseAJour_ = false;
}

// A list is usable while its box is checked. Unchecked, it returns to "as is" with several
// resources, so that no number stays selected behind a disabled list; with one resource item 0
// would be the number 0, so the list keeps its number.
void TPanelPlagesLibresGaranties::ActiverComboDemiJournees() {
  for (auto [c, combo] : {std::pair{CheckBoxMatin, ComboBoxMatin},
                          std::pair{CheckBoxApresMidi, ComboBoxApresMidi}}) {
    combo->setEnabled(c->Checked());
    if (!c->Checked() && ressources_.size() > 1) combo->SetItemIndex(0);
  }
}

J::TPlagesLibres TPanelPlagesLibresGaranties::Plages() const {
  return PlagesAffichees({ComboBoxJourneesLibres, ComboBoxDemiJourneesLibres, ComboBoxMatin,
                          ComboBoxApresMidi, CheckBoxMatin, CheckBoxApresMidi,
                          CheckBoxUneDemiJourneeParJour});
}

// Immediate saving asks no question. With EnregistrementImmediat off, the choices just stay in the
// controls until the owner calls EnregistrerPlagesLibres.
void TPanelPlagesLibresGaranties::Changement() {
  if (!miseAJour_ && EnregistrementImmediat) EnregistrerPlagesLibres(false);
}

namespace FicJoursGarantis {

// A single resource is accepted without a dialog. With several, an answer other than mrYes counts
// as a refusal.
bool ConfirmerRemplacementMaxima(bool plusieurs, const char* cle) {
  return !plusieurs ||
         VclDialogue::AfficherMessage(WinParametreUtilisateur::Parametres().Confirmer,
                                      Traduire(cle), "", gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
}

// Creates both buttons and returns them through the references, but connects just the cancel one:
// the caller has to connect valider to its own save. The panel must already be laid out, as its
// children and its minimum height give the window its size. Returns the width used.
int DisposerFenetreMaxima(QDialog& f, QWidget& panel, int haut, const char* cleValider,
                          const char* cleAnnuler, TXebsSkinButton*& valider,
                          TXebsSkinButton*& annuler) {
  valider = new TXebsSkinButton(&f);
  valider->setObjectName(QStringLiteral("BtnValider"));
  valider->SetCaption(Traduire(cleValider));
  annuler = new TXebsSkinButton(&f);
  annuler->setObjectName(QStringLiteral("BtnAnnuler"));
  annuler->SetCaption(Traduire(cleAnnuler));
  QObject::connect(annuler, &QAbstractButton::clicked, &f, [&f] { f.done(mrCancel); });
  // Qt leaves hidden children out of childrenRect, so a row hidden beforehand doesn't widen the
  // window.
  const int largeur = std::max(panel.childrenRect().right() + 20, 300);
  const int hauteur = panel.minimumHeight();
  panel.setGeometry(0, haut, largeur, hauteur);
  annuler->setGeometry(largeur - 110, haut + hauteur + 8, 100, 25);
  valider->setGeometry(largeur - 220, haut + hauteur + 8, 100, 25);
  // 43 is the 8 pixels above the buttons, their height of 25 and 10 below.
  f.setFixedSize(largeur, haut + hauteur + 43);
  return largeur;
}

}  // namespace FicJoursGarantis

using FicJoursGarantis::ConfirmerRemplacementMaxima;

bool TPanelPlagesLibresGaranties::ConfirmerModification() const {
  return ConfirmerRemplacementMaxima(ressources_.size() > 1, "FicJoursGarantisConfirmerModif");
}

// Returns true when something was written; false covers both a refused question and values that
// changed nothing, so a caller can't tell those two apart.
bool TPanelPlagesLibresGaranties::EnregistrerPlagesLibres(bool demander) {
  if (demander && !ConfirmerModification()) return false;
  const std::vector<J::TRessource> changees = J::EnregistrerPlagesLibres(ressources_, Plages());
  if (changees.empty()) return false;
  WinFichier::SignalerBaseModifiee();
  if (ApresEnregistrement) ApresEnregistrement(changees);
  return true;
}

// ---------------------------------------------------------------------------
// The window

TFicheJoursGarantis::TFicheJoursGarantis(const std::vector<J::TRessource>& ressources,
                                         QWidget* parent)
    : TXeSkinFormArrondie(parent), ressources_(J::RessourcesAvecMaxima(ressources)) {
  setObjectName(QStringLiteral("FicheJoursGarantis"));
  QWidget* c = Client();
  const bool plusieurs = ressources_.size() > 1;
  // One teacher in the list is enough for the teacher layout; the class layout needs a list
  // without any.
  const bool classes = std::none_of(ressources_.begin(), ressources_.end(), [](const J::TRessource& r) {
    return r.first == OctetDe(TGenreRessource::Professeur);
  });
  CheckBoxTravailMouAM = Case(c, "CheckBoxTravailMouAM", Traduire("FicJoursGarantisMatinOuAM"));
  const auto groupe = [c](const char* nom, const char* cle) {
    auto* g = new TXeSkinGroupBox(c);
    g->setObjectName(VersQString(nom));
    // Appended to its leading blank rather than "+" on a temporary, which
    // g++ 12 at -O3 takes for an overlapping copy.
    std::string titre = " ";
    titre += Traduire(cle);
    titre += ' ';
    g->SetCaption(titre);
    return g;
  };
  GroupBoxPlagesGaranties = groupe("GroupBoxPlagesGaranties", "FicJoursGarantisPLG");
  LabelGarantir = Libelle(GroupBoxPlagesGaranties, "LabelGarantir", "FicJoursGarantisGarantir");
  ComboJournees = Combo(GroupBoxPlagesGaranties, "ComboJournees", 70);
  LabelJournees = Libelle(GroupBoxPlagesGaranties, "LabelJournees", "FicJoursGarantisJournees");
  ComboDemiJours = Combo(GroupBoxPlagesGaranties, "ComboDemiJours", 70);
  LabelDemiJours = Libelle(GroupBoxPlagesGaranties, "LabelDemiJours", "FicJoursGarantisDemiJours");
  GroupBoxDemiJourTravail = groupe("GroupBoxDemiJourTravail", "FicJoursGarantisDJT");
  CheckBoxMTravail = Case(GroupBoxDemiJourTravail, "CheckBoxMTravail", Traduire("FicJoursGarantisMTravail"));
  ComboMTravail = Combo(GroupBoxDemiJourTravail, "ComboMTravail", 70);
  CheckBoxAMTravail = Case(GroupBoxDemiJourTravail, "CheckBoxAMTravail", Traduire("FicJoursGarantisAMTravail"));
  ComboAMTravail = Combo(GroupBoxDemiJourTravail, "ComboAMTravail", 70);
  BtnValider = new TXebsSkinButton(c);
  BtnValider->setObjectName(QStringLiteral("BtnValider"));
  BtnValider->SetCaption(Traduire("FicJoursGarantisValider"));
  BtnValider->ModalResult = mrOk;
  BtnAnnuler = new TXebsSkinButton(c);
  BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
  BtnAnnuler->SetCaption(Traduire("FicJoursGarantisAnnuler"));
  BtnAnnuler->ModalResult = mrCancel;
  BtnAnnuler->Cancel = true;
  connect(BtnValider, &QAbstractButton::clicked, this, [this] { BtnValiderClick(); });
  // Connected before the values are loaded, but the lists' state does not depend on a click being
  // raised by the load: the handler is called directly for both boxes afterwards.
  for (TXeSkinCheckBox* b : {CheckBoxMTravail, CheckBoxAMTravail})
    b->OnClick = [this, b](TXeCustomCBRB&) { CheckBoxMouAMChange(*b); };

  // The values the resources share; "Tel quel" first with several.
  const J::TPlagesLibres p = AfficherPlages({ComboJournees, ComboDemiJours, ComboMTravail, ComboAMTravail,
                                             CheckBoxMTravail, CheckBoxAMTravail, CheckBoxTravailMouAM},
                                            ressources_);
  CheckBoxMouAMChange(*CheckBoxMTravail);
  CheckBoxMouAMChange(*CheckBoxAMTravail);
  // The half-day rule may stay undecided only while it is.
  CheckBoxTravailMouAM->AllowGrayed = plusieurs && p.UneDemiJournee == J::TCoche::Grisee;

  // One resource is named; several are counted.
  if (ressources_.size() == 1)
    SetCaption(WinMulti::NomRessource(ressources_.front().first, ressources_.front().second));
  else
    SetCaption(std::to_string(ressources_.size()) + " " +
               Traduire(classes ? "FicJoursGarantisClasses" : "FicJoursGarantisProfs"));

  // Laid out: the half-day rule, the guaranteed free periods (teachers
  // only), the half-days worked, the buttons under them.
  // At least 360 pixels; wider when a row's texts need it.
  CheckBoxTravailMouAM->move(10, 8);
  int y = 40;
  // Both rows are placed before the window has a width, because their right edges help to decide
  // it.
  const int finPlages = Rangee(10, 20, {{LabelGarantir, 8}, {ComboJournees, 5}, {LabelJournees, 15},
                                        {ComboDemiJours, 5}, {LabelDemiJours, 0}});
  const int finTravail = Rangee(
      10, 20, {{CheckBoxMTravail, 2}, {ComboMTravail, 15}, {CheckBoxAMTravail, 2}, {ComboAMTravail, 0}});
  // The groups start at x = 5 and are 10 narrower than the window, so finTravail + 20 leaves 10
  // pixels free at the right of the row. The free-period row doesn't count for classes, whose
  // group is hidden.
  const int largeur = std::max({360, finTravail + 20, classes ? 0 : finPlages + 20,
                                CheckBoxTravailMouAM->x() + CheckBoxTravailMouAM->width() + 10});
  GroupBoxPlagesGaranties->setGeometry(5, y, largeur - 10, 52);
  if (classes)
    GroupBoxPlagesGaranties->hide();
  else
    y += 52 + 8;
  // With y starting at 40, the group sits at 100 for teachers and stays at 40 for classes; the
  // client height comes to 197 or 137.
  GroupBoxDemiJourTravail->setGeometry(5, y, largeur - 10, 52);
  y += 52 + 10;
  BtnAnnuler->setGeometry(largeur - 110, y, 100, 25);
  BtnValider->setGeometry(largeur - 220, y, 100, 25);
  SetClientSize(largeur, y + 25 + 10);
}

void TFicheJoursGarantis::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  // Done once the base class has handled the event, so the keyboard starts on the button and a
  // first key press doesn't alter a list.
  BtnValider->setFocus();
}

// Takes a sender other than CheckBoxMTravail for the afternoon box. It applies the same rule as
// the panel's ActiverComboDemiJournees, and the two should be changed together.
void TFicheJoursGarantis::CheckBoxMouAMChange(TXeSkinCheckBox& sender) {
  TXebsSkinComboBox* combo = &sender == CheckBoxMTravail ? ComboMTravail : ComboAMTravail;
  combo->setEnabled(sender.Checked());
  if (!sender.Checked() && ressources_.size() > 1) combo->SetItemIndex(0);
}

J::TPlagesLibres TFicheJoursGarantis::Plages() const {
  return PlagesAffichees({ComboJournees, ComboDemiJours, ComboMTravail, ComboAMTravail, CheckBoxMTravail,
                          CheckBoxAMTravail, CheckBoxTravailMouAM});
}

// The result is set before the question is asked, so it says that the button was pressed and not
// that values were written. Unlike the panels, this path runs no callback: a caller showing these
// values has to refresh them itself.
void TFicheJoursGarantis::BtnValiderClick() {
  // Valider closes the window; a refused confirmation writes nothing.
  SetModalResult(mrOk);
  if (!ConfirmerRemplacementMaxima(ressources_.size() > 1, "FicJoursGarantisConfirmerModif")) return;
  if (!J::EnregistrerPlagesLibres(ressources_, Plages()).empty()) WinFichier::SignalerBaseModifiee();
}

namespace FicJoursGarantis {

// When the filter keeps no resource, no window opens and the result is the same as for a cancel.
// The filter is applied here for that test and again by the constructor, which receives the
// unfiltered list.
int AfficherJoursGarantis(const std::vector<J::TRessource>& ressources) {
  if (J::RessourcesAvecMaxima(ressources).empty()) return mrCancel;
  TFicheJoursGarantis f(ressources, FenetreDeRattachement());
  return f.ShowModal();
}

// Has to run before a panel or the window is built, since their constructors translate the texts
// at once.
void Initialiser() { Traduction::AjouterTextes(TextesFicJoursGarantis); }

void Finaliser() {}

}  // namespace FicJoursGarantis
}  // namespace zem
