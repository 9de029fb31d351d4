/*
 * Lets the user switch two breaks on or off and place them in the day, writing straight into the
 * settings of the current base. The free functions hold the rules on a TypeInfosBase alone,
 * without widgets: the room left by the midday range, the valid position and the positions
 * offered. A click or a choice stores one value, signals the modification, then calls Actualiser,
 * which applies the rules to the settings and rebuilds the widgets from them. The handlers do
 * nothing while FicParametre::InitialisationEnCours is set, which is the case during that rebuild.
 */
#include "calendar/ecrans/FicParametreEtablissementRecreations.h"

#include "calendar/ecrans/FicParametre.h"
#include "framework/Traduction.h"
#include "model/relations/Horaires.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "ui/controls/ChaineQt.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

const Traduction::TTexte TextesFicParametreEtablissementRecreations[] = {
    {"WinEtatInterclasses", "Récréations"},
    {"WinEtatGestionInterclasses", "Gestion des récréations"},
    {"FicParametreEtablissementRecreationsRecreMatin", "Récréation du matin"},
    {"FicParametreEtablissementRecreationsRecreApresMidi",
     "Activer la récréation de l'après midi"},
    {"FicParametreEtablissementRecreationsLigne", "---- récréation ----"},
    {"FicParametreEtablissementRecreationsDemiPension", "---- début de la mi-journée ----"},
    {"FicParametreEtablissementRecreationsFinDemiPension", "---- fin de la mi-journée ----"},
};

using Traduction::Traduire;
namespace R = FicParametreEtablissementRecreations;

// Breaks are numbered from 1 and the arrays from 0. A recreation of 0 would wrap to a huge index,
// so callers pass 1 or 2 only.
constexpr std::size_t Indice(int recreation) { return static_cast<std::size_t>(recreation - 1); }

// A reference, not a copy: what the handlers and Actualiser write through it lands in the settings
// themselves.
TypeInfosBase& InfosRecreations() { return WinPreference::InfosBaseCourante(); }


}  // namespace

namespace FicParametreEtablissementRecreations {

// With 20 places and a midday range from 8 to 12, break 1 falls at 8 / 2 = 4 and break 2 at 12 +
// (20 - 12) / 2 = 16. The divisions round down, so an odd half-day puts the break nearer its
// start.
int PositionParDefaut(const TypeInfosBase& infos, int recreation) {
  const std::int32_t debut = infos.DemiPension.DebutDemiPension;
  const std::int32_t fin = infos.DemiPension.FinDemiPension;
  return recreation == 1 ? debut / 2 : fin + (infos.PlacesParJour - fin) / 2;
}

// Both comparisons are strict: the morning needs at least 3 places before the midday range, the
// afternoon at least 3 after it. With 20 places, a range ending at 17 still leaves room, one
// ending at 18 does not.
bool PlacePourRecreation(const TypeInfosBase& infos, int recreation) {
  return recreation == 1 ? infos.DemiPension.DebutDemiPension > 2
                         : infos.DemiPension.FinDemiPension < infos.PlacesParJour - 2;
}

// Corrects the stored positions in place. Position n, the end of the day, is valid; only a value
// beyond it is replaced by the default. Otherwise the break named by recreation gives way to the
// other: with m = 9 and a = 6, validating break 1 gives m = 5, while validating break 2 gives a =
// 10.
void ValiderPositionRecreation(TypeInfosBase& infos, int recreation) {
  const int n = infos.PlacesParJour;
  std::uint8_t& m = infos.PositionRecreation[0];
  std::uint8_t& a = infos.PositionRecreation[1];
  // p is an alias of m or a, so writing through it changes the same stored byte.
  std::uint8_t& p = infos.PositionRecreation[Indice(recreation)];
  if (p > n) {
    p = static_cast<std::uint8_t>(PositionParDefaut(infos, recreation));
    return;
  }
  if (recreation == 1) {
    if (m < a) return;
    // Nothing lies before position 0, so the morning break cannot step back: it takes 0 and the
    // other is pushed to 1. This also keeps a - 1 below from going under zero in an unsigned byte.
    if (a == 0) {
      m = 0;
      a = 1;
    } else {
      m = static_cast<std::uint8_t>(a - 1);
    }
  } else {
    if (a > m) return;
    // The mirror case at the end of the day: with n = 20 and m = 20, the morning break goes back
    // to 19 so that the afternoon one can stand at 20.
    if (m == n) {
      m = static_cast<std::uint8_t>(n - 1);
      a = static_cast<std::uint8_t>(n);
    } else {
      a = static_cast<std::uint8_t>(m + 1);
    }
  }
}

// Both bounds are included. An inactive neighbour sets no limit: with 20 places and the afternoon
// break active at 16, break 1 may take 0 to 15, and 0 to 20 once the afternoon break is off.
std::pair<int, int> PositionsPossibles(const TypeInfosBase& infos, int recreation) {
  const int n = infos.PlacesParJour;
  if (recreation == 1)
    return {0, infos.RecreationActive[1] ? infos.PositionRecreation[1] - 1 : n};
  return {infos.RecreationActive[0] ? infos.PositionRecreation[0] + 1 : 0, n};
}

}  // namespace FicParametreEtablissementRecreations

TFicheParametreEtablissementRecreations::TFicheParametreEtablissementRecreations(QWidget* owner)
    : TXeSkinFrame(owner) {
  using ControlesFiches::Case;
  setObjectName(QStringLiteral("FicheParametreEtablissementRecreations"));
  ControlesFiches::Label(this, "ZemPanel5", Traduire("WinEtatGestionInterclasses"),
                         QRect(10, 8, 400, 22));
  BtnInterclasseMatin =
      Case(this, "BtnInterclasseMatin", Traduire("FicParametreEtablissementRecreationsRecreMatin"),
           1, QRect(10, 36, 280, 22));
  ComboBoxInterclasseMatin = new QComboBox(this);
  ComboBoxInterclasseMatin->setObjectName(QStringLiteral("ComboBoxInterclasseMatin"));
  ComboBoxInterclasseMatin->setGeometry(300, 36, 100, 22);
  BtnInterclasseApresMidi = Case(this, "BtnInterclasseApresMidi",
                                 Traduire("FicParametreEtablissementRecreationsRecreApresMidi"), 2,
                                 QRect(10, 64, 280, 22));
  ComboBoxInterclasseApresMidi = new QComboBox(this);
  ComboBoxInterclasseApresMidi->setObjectName(QStringLiteral("ComboBoxInterclasseApresMidi"));
  ComboBoxInterclasseApresMidi->setGeometry(300, 64, 100, 22);
  GrilleInterclasse = new QListWidget(this);
  GrilleInterclasse->setObjectName(QStringLiteral("GrilleInterclasse"));
  GrilleInterclasse->setGeometry(10, 96, 390, 336);
  GrilleInterclasse->setSelectionMode(QAbstractItemView::NoSelection);

  connect(BtnInterclasseMatin, &QCheckBox::clicked, this, [this] { BtnInterclasseClick(1); });
  connect(BtnInterclasseApresMidi, &QCheckBox::clicked, this, [this] { BtnInterclasseClick(2); });
  connect(ComboBoxInterclasseMatin, &QComboBox::activated, this,
          [this] { ComboBoxInterClasseChange(1); });
  connect(ComboBoxInterclasseApresMidi, &QComboBox::activated, this,
          [this] { ComboBoxInterClasseChange(2); });
  // Comes last because it fills the widgets created above, which have no initial value before it.
  Actualiser();
}

// Corrects the settings first, then redraws the page from them. The clicked and activated signals
// come from user actions only, so setting the widgets here does not call the handlers back.
void TFicheParametreEtablissementRecreations::Actualiser() {
  FicParametre::InitialisationEnCours = true;
  TypeInfosBase& infos = InfosRecreations();
  QCheckBox* cases[] = {BtnInterclasseMatin, BtnInterclasseApresMidi};
  QComboBox* listes[] = {ComboBoxInterclasseMatin, ComboBoxInterclasseApresMidi};
  // Both breaks are settled before any list is filled: validating one may move the other, and the
  // positions offered for one depend on the state and position of the other. A single loop could
  // fill the first list from values changed just after.
  for (int r : {1, 2}) {
    if (!R::PlacePourRecreation(infos, r)) infos.RecreationActive[Indice(r)] = 0;
    const bool active = infos.RecreationActive[Indice(r)] != 0;
    if (active) R::ValiderPositionRecreation(infos, r);
    cases[Indice(r)]->setChecked(active);
    cases[Indice(r)]->setEnabled(R::PlacePourRecreation(infos, r));
  }
  for (int r : {1, 2}) {
    QComboBox* liste = listes[Indice(r)];
    liste->clear();
    const bool active = infos.RecreationActive[Indice(r)] != 0;
    liste->setVisible(active);
    if (!active) continue;
    const auto [premiere, derniere] = R::PositionsPossibles(infos, r);
    for (int p = premiere; p <= derniere; ++p) {
      // The position travels as the entry's data, since a list need not start at 0 and its index
      // then differs from the position.
      liste->addItem(VersQString(FicParametre::HeureDeLaPlace(p)), p);
      if (p == infos.PositionRecreation[Indice(r)]) liste->setCurrentIndex(liste->count() - 1);
    }
  }
  GrilleInterclasse->clear();
  const int n = infos.PlacesParJour;
  // n places have n + 1 boundaries, hence the inclusive bound. On each turn the separators at
  // boundary p come before the hour of place p, and the last turn adds separators only.
  for (int p = 0; p <= n; ++p) {
    for (int r : {1, 2})
      if (infos.RecreationActive[Indice(r)] && infos.PositionRecreation[Indice(r)] == p) {
        // The list takes ownership of the rows added, and clear() above deletes the earlier ones.
        auto* ligne = new QListWidgetItem(
            VersQString(Traduire("FicParametreEtablissementRecreationsLigne")));
        ligne->setBackground(QColor(0, 160, 0));
        ligne->setForeground(Qt::white);
        GrilleInterclasse->addItem(ligne);
      }
    // The midday range, between its first place and the place after it.
    const std::pair<std::int32_t, const char*> midi[] = {
        {infos.DemiPension.DebutDemiPension, "FicParametreEtablissementRecreationsDemiPension"},
        {infos.DemiPension.FinDemiPension, "FicParametreEtablissementRecreationsFinDemiPension"}};
    for (const auto& [place, cle] : midi)
      if (p == place && place > 0 && place < n) {
        auto* ligne = new QListWidgetItem(VersQString(Traduire(cle)));
        ligne->setForeground(QColor(0, 0, 160));
        GrilleInterclasse->addItem(ligne);
      }
    if (p < n) GrilleInterclasse->addItem(VersQString(FicParametre::HeureDeLaPlace(p)));
  }
  FicParametre::InitialisationEnCours = false;
}

void TFicheParametreEtablissementRecreations::BtnInterclasseClick(int recreation) {
  if (FicParametre::InitialisationEnCours) return;
  QCheckBox* c = recreation == 1 ? BtnInterclasseMatin : BtnInterclasseApresMidi;
  InfosRecreations().RecreationActive[Indice(recreation)] = c->isChecked() ? 1 : 0;
  FicParametre::SignalerModification();
  Actualiser();
}

// Takes the position from the entry's data: with the morning break active at 4, the afternoon list
// starts at 5, so its index 0 means position 5.
void TFicheParametreEtablissementRecreations::ComboBoxInterClasseChange(int recreation) {
  if (FicParametre::InitialisationEnCours) return;
  QComboBox* liste = recreation == 1 ? ComboBoxInterclasseMatin : ComboBoxInterclasseApresMidi;
  if (liste->currentIndex() < 0) return;
  InfosRecreations().PositionRecreation[Indice(recreation)] =
      static_cast<std::uint8_t>(liste->currentData().toInt());
  FicParametre::SignalerModification();
  Actualiser();
}

namespace FicParametreEtablissementRecreations {

// Registers a function that makes the page, not a page: the widgets are built only when that
// function is called with an owner.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicParametreEtablissementRecreations);
  FicParametre::EnregistrerOnglet(
      {"ETAB", "RECRE", "WinEtatInterclasses", 7,
       [](QWidget* owner) { return new TFicheParametreEtablissementRecreations(owner); }, -1,
       {}});
}

}  // namespace FicParametreEtablissementRecreations
}  // namespace zem
