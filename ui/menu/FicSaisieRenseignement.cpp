/*
 * Runs one modal dialog for two kinds of text and passes the validated text to
 * WinSaisieRessources. Saisir sets the kind before showing, because the show event calls Disposer,
 * which picks captions, widths and the length limit from it. The constructor gives provisional
 * sizes that Disposer replaces. Initialiser registers the texts and offers Saisir to the menus
 * under an operation name.
 */
#include "ui/menu/FicSaisieRenseignement.h"

#include <QEvent>
#include <QKeyEvent>

#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/menu/WinSaisieRessources.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinEdit.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

const Traduction::TTexte TextesFicSaisieRenseignement[] = {
    {"FicSaisieRenseignementInfoLibre", "Renseignement"},
    {"FicSaisieRenseignementSaisissezInfo",
     "Saisissez le renseignement à donner aux ressources sélectionnées (40 caractères au plus) :"},
    {"FicSaisieRenseignementAbreviation", "Nom abrégé"},
    {"FicSaisieRenseignementSaisissezAbreviation",
     "Saisissez le nom abrégé des professeurs sélectionnés (5 caractères au plus) :"},
    {"FicSaisieRenseignementValider", "Valider"},
    {"FicSaisieRenseignementAnnuler", "Annuler"},
};

using Traduction::Traduire;

constexpr int BordFiche = 6;

}  // namespace

TFicheSaisieRenseignement::TFicheSaisieRenseignement(QWidget* owner)
    : TXeSkinFormArrondie(owner) {
  using namespace ControlesFiches;
  setObjectName(QStringLiteral("FicheSaisieRenseignement"));
  SetXeSkinData(Habillage(1));
  QWidget* c = Client();
  PanelFond = ControlesFiches::Panneau(c, "PanelFond");
  Label1 = Label(PanelFond, "Label1", "", QRect(0, 0, 10, 10));
  Label1->setWordWrap(true);
  EditRenseignement = new TXebsSkinEdit(PanelFond);
  EditRenseignement->setObjectName(QStringLiteral("EditRenseignement"));
  BoutonsValiderAnnuler(c, 324, 80, BtnValider, BtnAnnuler);
  // Enter in the edit goes to Valider rather than validating at once.
  EditRenseignement->installEventFilter(new TFiltre(this, [this](QObject*, QEvent* e) {
    // Returning true swallows Enter, so the dialog does not act on it; a second Enter then falls
    // on the focused button. Other events pass through.
    if (!EstEntree(e)) return false;
    BtnValider->setFocus();
    return true;
  }));
  SetClientSize(324, 115);
}

// Stacks label, edit, panel and buttons from top to bottom, each placed from the bottom of the one
// before. For the abbreviation the form is 220 wide, the interior 220 - 12 = 208, and the 55 wide
// edit starts at (208 - 55) / 2 = 76.
void TFicheSaisieRenseignement::Disposer() {
  int largeur = 200;
  if (Genre == WinSaisieRessources::SaisieInformation) {
    SetCaption(Traduire("FicSaisieRenseignementInfoLibre"));
    Label1->setText(VersQString(Traduire("FicSaisieRenseignementSaisissezInfo")));
    largeur = 285;
  } else if (Genre == WinSaisieRessources::SaisieAbreviation) {
    SetCaption(Traduire("FicSaisieRenseignementAbreviation"));
    Label1->setText(VersQString(Traduire("FicSaisieRenseignementSaisissezAbreviation")));
    largeur = 55;
  }
  EditRenseignement->SetMaxLength(WinSaisieRessources::LongueurMaximale(Genre));
  BtnValider->SetCaption(Traduire("FicSaisieRenseignementValider"));
  BtnAnnuler->SetCaption(Traduire("FicSaisieRenseignementAnnuler"));
  const int largeurFiche = Genre == WinSaisieRessources::SaisieAbreviation ? 220 : 310;
  const int interieur = largeurFiche - 2 * BordFiche;
  // The text has to be set before this line, since the wrapped height depends on it and on the
  // interior width.
  Label1->setGeometry(0, 0, interieur, Label1->heightForWidth(interieur));
  const int hauteurEdit = EditRenseignement->sizeHint().height();
  // QRect's bottom is the last pixel inside, so 1 is added to get the first free row before the
  // gap of 12.
  EditRenseignement->setGeometry((interieur - largeur) / 2, Label1->geometry().bottom() + 1 + 12,
                                 largeur, hauteurEdit);
  const int basPanneau = EditRenseignement->geometry().bottom() + 1 + 4;
  PanelFond->setGeometry(BordFiche, BordFiche, interieur, basPanneau);
  const int yBoutons = PanelFond->geometry().bottom() + 1 + 4;
  BtnValider->move(BordFiche + interieur - BtnValider->width(), yBoutons);
  BtnAnnuler->move(BtnValider->x() - BtnAnnuler->width() - 4, yBoutons);
  SetClientSize(largeurFiche, yBoutons + BtnValider->height() + BordFiche);
  EditRenseignement->clear();
  EditRenseignement->setFocus();
}

void TFicheSaisieRenseignement::showEvent(QShowEvent* e) {
  // Laid out before the base class handles the event, and at each show, so an earlier text does
  // not come back.
  Disposer();
  TXeSkinFormArrondie::showEvent(e);
}

namespace FicSaisieRenseignement {

void Saisir(std::uint8_t genre) {
  TFicheSaisieRenseignement fiche(FenetreDeRattachement());
  fiche.Genre = genre;
  if (fiche.ShowModal() != mrOk) return;
  WinSaisieRessources::AppliquerRenseignement(
      genre, DepuisQString(fiche.EditRenseignement->text()));
}

void Initialiser() {
  Traduction::AjouterTextes(TextesFicSaisieRenseignement);
  WinCommandesMenus::DefinirOperation("FicSaisieRenseignement.Saisir", [](std::int32_t genre) {
    Saisir(static_cast<std::uint8_t>(genre));
  });
}

}  // namespace FicSaisieRenseignement
}  // namespace zem
