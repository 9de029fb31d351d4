/*
 * Edits the span of worked days the course planning shows and the most days on screen, and ties
 * those values to the settings file of each base. DefinirJours bounds the stored days and puts
 * them in the combos, Jours reads them back, and Appliquer stores them only when they differ. The
 * dialog, the settings reader and the settings writer share WinAffPlanning::JoursPlanning. The
 * panel of display choices is borrowed from a second dialog, kept alive beside this one and given
 * its panel back at the end.
 */
#include "ui/grids/planning/FicCfgPl.h"

#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <istream>
#include <ostream>

#include "framework/Traduction.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/planning/FicChoixAffichagePlanning.h"
#include "ui/grids/planning/WinPlanning.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {

namespace {

using Traduction::Traduire;

const Traduction::TTexte TextesFicCfgPl[] = {
    {"FicCfGplTitreFiche", "Configurer le planning"},
    {"FicCfGplJourAAFFicher", "Jours à afficher dans le planning"},
    {"FicCfGplLabel21", "au"},
    {"FicCfGplLabel22", "Du"},
    {"FicCfGplBtnAppliquer", "Appliquer"},
    {"FicCfGplNbreJours", "Nombre de jours maximum à l'écran"},
};

// At least 1 even when the base gives no day, so the combos have an item to select and jours - 1
// is not negative.
int JoursParSemaine() {
  return std::max<int>(WinPreference::DimensionsGrille(NetBase::BaseCourante, 0).NombreJours, 1);
}

}  // namespace

TFicheConfigurerPlanning::TFicheConfigurerPlanning(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FicheConfigurerPlanning"));
  setWindowTitle(VersQString(Traduire("FicCfGplTitreFiche")));
  JourAAfficher = new QGroupBox(VersQString(Traduire("FicCfGplJourAAFFicher")), this);
  JourAAfficher->setObjectName(QStringLiteral("JourAAfficher"));
  Label22 = new QLabel(VersQString(Traduire("FicCfGplLabel22")), JourAAfficher);
  Label22->setObjectName(QStringLiteral("Label22"));
  PremierJour = new TXebsSkinComboBox(JourAAfficher);
  PremierJour->setObjectName(QStringLiteral("PremierJour"));
  Label21 = new QLabel(VersQString(Traduire("FicCfGplLabel21")), JourAAfficher);
  Label21->setObjectName(QStringLiteral("Label21"));
  DernierJour = new TXebsSkinComboBox(JourAAfficher);
  DernierJour->setObjectName(QStringLiteral("DernierJour"));
  GroupBox1 = new QGroupBox(VersQString(Traduire("FicCfGplNbreJours")), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  NombreJours = new TXebsSkinComboBox(GroupBox1);
  NombreJours->setObjectName(QStringLiteral("NombreJours"));
  BoutonFermer = new TXebsSkinButton(this);
  BoutonFermer->setObjectName(QStringLiteral("BoutonFermer"));
  BoutonFermer->SetCaption(Traduire("FicCfGplBtnAppliquer"));
  connect(BoutonFermer, &QAbstractButton::clicked, this, [this] { done(mrOk); });

  // The worked days of the week, in their order; 1 to their count on screen.
  const int jours = JoursParSemaine();
  // In the first two combos the item index is the worked day itself, counted from 0; in
  // NombreJours it is the count less one, so with 5 days item 4 reads "5".
  for (int j = 0; j < jours; ++j) {
    std::string nom;
    WinJoursOuvres::NomDuJourOuvre(j, nom);
    PremierJour->AjouterElement(nom);
    DernierJour->AjouterElement(nom);
    NombreJours->AjouterElement(std::to_string(j + 1));
  }
  // The widest choice is the starting one, set before the handlers are attached so that it cannot
  // set them off.
  PremierJour->SetItemIndex(0);
  DernierJour->SetItemIndex(jours - 1);
  NombreJours->SetItemIndex(jours - 1);
  PremierJour->OnChange = [this](TXebsSkinComboBox&) { PremierJourChange(); };
  DernierJour->OnChange = [this](TXebsSkinComboBox&) { DernierJourChange(); };

  JourAAfficher->setGeometry(8, 8, 229, 56);
  Label22->setGeometry(8, 26, 22, 20);
  PremierJour->setGeometry(32, 24, 84, 22);
  Label21->setGeometry(120, 26, 18, 20);
  DernierJour->setGeometry(140, 24, 84, 22);
  GroupBox1->setGeometry(8, 70, 229, 56);
  NombreJours->setGeometry(8, 24, 60, 22);
  // The choices below the days.
  PanelGenrePriorite = new QWidget(this);
  PanelGenrePriorite->setObjectName(QStringLiteral("PanelGenrePriorite"));
  // Only the panel is shown, but its controls still call choix_, which must therefore live as long
  // as the panel stays here.
  choix_ = std::make_unique<TFicheChoixAffichagePlanning>();
  QWidget* genres = choix_->PanelGenres;
  genres->setParent(PanelGenrePriorite);
  genres->move(0, 0);
  // Qt hides a widget when its parent changes, so it has to be shown again.
  genres->show();
  // Sized from the borrowed panel: at 380 by 316 the button goes to (272, 450) and the window is
  // 380 by 483.
  const int largeur = std::max(245, genres->width());
  const int hauteur = genres->height();
  PanelGenrePriorite->setGeometry(0, 130, largeur, hauteur);
  BoutonFermer->setGeometry(largeur - 108, 134 + hauteur, 100, 25);
  setFixedSize(largeur, 167 + hauteur);
}

// This body runs before choix_ is destroyed and before QDialog deletes its child widgets. The
// panel is thus freed once, together with the dialog its callbacks point to, instead of outliving
// it.
TFicheConfigurerPlanning::~TFicheConfigurerPlanning() {
  // The panel goes back to its own dialog.
  if (choix_) choix_->PanelGenres->setParent(choix_.get());
}

// With days 1 to 2 shown, choosing 3 as the first moves the last to 3. Equal days are left alone,
// so the two handlers cannot chase each other.
void TFicheConfigurerPlanning::PremierJourChange() {
  if (DernierJour->ItemIndex() < PremierJour->ItemIndex())
    DernierJour->SetItemIndex(PremierJour->ItemIndex());
}

void TFicheConfigurerPlanning::DernierJourChange() {
  if (DernierJour->ItemIndex() < PremierJour->ItemIndex())
    PremierJour->SetItemIndex(DernierJour->ItemIndex());
}

void TFicheConfigurerPlanning::DefinirJours(const TJoursPlanning& j) {
  // Days kept from a longer week may have no item here, so they are bounded to the current week
  // first.
  const TJoursPlanning b = WinPlanning::BornerJours(j, JoursParSemaine());
  PremierJour->SetItemIndex(b.PremierJour);
  DernierJour->SetItemIndex(b.DernierJour);
  NombreJours->SetItemIndex(b.NombreJours - 1);
}

TJoursPlanning TFicheConfigurerPlanning::Jours() const {
  return {PremierJour->ItemIndex(), DernierJour->ItemIndex(), NombreJours->ItemIndex() + 1};
}

namespace FicCfgPl {

bool Appliquer(const TFicheConfigurerPlanning& f) {
  // The comparison is with the bounded days, the ones the dialog showed. Stored days that only
  // needed bounding do not count as a change and stay as they were.
  const TJoursPlanning avant =
      WinPlanning::BornerJours(WinAffPlanning::JoursPlanning, JoursParSemaine());
  const TJoursPlanning apres = f.Jours();
  if (apres.PremierJour == avant.PremierJour && apres.DernierJour == avant.DernierJour &&
      apres.NombreJours == avant.NombreJours)
    return false;
  // Kept with the base, in its settings file.
  WinAffPlanning::JoursPlanning = apres;
  return true;
}

// The result of exec is not looked at: the days in the combos are applied however the window was
// closed.
bool ConfigurerJoursPlanning() {
  TFicheConfigurerPlanning f;
  f.DefinirJours(WinAffPlanning::JoursPlanning);
  f.exec();
  return Appliquer(f);
}

void Initialiser() {
  Traduction::AjouterTextes(TextesFicCfgPl);
  // Each base keeps the days of its course planning in its settings file.
  WinParametreUtilisateur::DefinirSection(
      WinParametreUtilisateur::TSection::JoursPlanning,
      {[](std::istream& flux) {
         // The week's length is asked for at each read, so the days are bounded by the base
         // current at that moment.
         return WinPlanning::LireSectionJoursPlanning(flux, JoursParSemaine(),
                                                      WinAffPlanning::JoursPlanning);
       },
       [](std::ostream& flux) {
         return WinPlanning::EcrireSectionJoursPlanning(flux, WinAffPlanning::JoursPlanning);
       },
       [] { WinAffPlanning::InitialiserJoursPlanning(); }});
}

void Finaliser() {
  // Empty handlers replace the three lambdas, so the settings file no longer calls into this
  // module.
  WinParametreUtilisateur::DefinirSection(WinParametreUtilisateur::TSection::JoursPlanning, {});
}

}  // namespace FicCfgPl
}  // namespace zem
