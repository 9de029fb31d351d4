/*
 * Shows the modal window that edits the maximum hours of the given resources through an embedded
 * TPanelMaximumHoraire. AfficherMaxHeures filters out empty requests, then the constructor fills
 * the panel and lays the window out around it. Nothing is written until BtnValiderClick asks the
 * panel to save.
 */
#include "ui/grids/contraintes/ecrans/FicMaxHr.h"

#include <QLabel>

#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/WinMulti.h"
#include "ui/grids/contraintes/ecrans/FicJoursGarantis.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace J = WinJoursGarantis;

const Traduction::TTexte TextesFicMaxHr[] = {
    {"FicMaxHrTitreFiche", "Maximum horaire"},
    {"FicMaxHrBtnValider", "Valider"},
    {"FicMaxHrBtnAnnuler", "Annuler"},
    {"FicMaxHrConfirmerModifMaxHr",
     "Les maxima choisis vont remplacer ceux de toutes les ressources sélectionnées. "
     "Voulez-vous continuer ?"},
};

}  // namespace

TFicheMaxHeures::TFicheMaxHeures(const std::vector<J::TRessource>& ressources, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("FicheMaxHeures"));
  setWindowTitle(VersQString(Traduire("FicMaxHrTitreFiche")));
  PanelMaximumHoraire = new TPanelMaximumHoraire(this);
  // The panel saves each change at once by default; with that left on, Annuler could not discard
  // what the user had chosen.
  PanelMaximumHoraire->EnregistrementImmediat = false;
  PanelMaximumHoraire->Remplir(ressources);
  LabelNomRessource = new QLabel(this);
  LabelNomRessource->setObjectName(QStringLiteral("LabelNomRessource"));
  // The panel's own list, not the argument, decides whether a single name is shown.
  const std::vector<J::TRessource>& retenues = PanelMaximumHoraire->Ressources();
  if (retenues.size() == 1)
    LabelNomRessource->setText(
        VersQString(WinMulti::NomRessource(retenues.front().first, retenues.front().second)));
  LabelNomRessource->setVisible(retenues.size() == 1);
  // With one resource the name label spans 6 to 24 pixels, so the panel starts at 26; otherwise it
  // moves up to 4. This call also sets both button pointers, so they can be used only after it.
  const int largeur =
      FicJoursGarantis::DisposerFenetreMaxima(*this, *PanelMaximumHoraire, retenues.size() == 1 ? 26 : 4,
                            "FicMaxHrBtnValider", "FicMaxHrBtnAnnuler", BtnValider, BtnAnnuler);
  connect(BtnValider, &QAbstractButton::clicked, this, [this] { BtnValiderClick(); });
  LabelNomRessource->setGeometry(10, 6, largeur - 20, 18);
  BtnValider->setFocus();
}

void TFicheMaxHeures::BtnValiderClick() {
  // A refusal of the confirmation leaves the window open.
  if (!FicJoursGarantis::ConfirmerRemplacementMaxima(PanelMaximumHoraire->Plusieurs(), "FicMaxHrConfirmerModifMaxHr"))
    return;
  PanelMaximumHoraire->EnregistrerMaxHoraires();
  done(mrOk);
}

namespace FicMaxHr {

int AfficherMaxHeures(const std::vector<J::TRessource>& ressources) {
  // Without a resource that has maxima, the caller gets the same result as a cancel and no window
  // is built.
  if (J::RessourcesAvecMaxima(ressources).empty()) return mrCancel;
  // Owned by the window in front, so that the questions it asks stand
  // before it under every window manager.
  TFicheMaxHeures f(ressources, FenetreDeRattachement());
  return f.exec();
}

void Initialiser() { Traduction::AjouterTextes(TextesFicMaxHr); }

}  // namespace FicMaxHr
}  // namespace zem
