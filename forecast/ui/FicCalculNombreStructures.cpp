/*
 * Asks for confirmation, then has the display's data count the classes and groups of its
 * structures. CalculerNombreStructures creates the box, whose frame builds its widgets in
 * ChargerRessource and is then shown, hidden and laid out by Preparer according to the rows. The
 * state of the check box lives in a namespace variable, written at each click and read when the
 * count starts. Nothing is counted on a cancel or while the base is open in consultation.
 */
#include "forecast/ui/FicCalculNombreStructures.h"

#include <QLabel>

#include <algorithm>

#include "model/forecast/WinAffStructurePrev.h"
#include "framework/Traduction.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeBoiteDeDialogue.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

using Traduction::Traduire;

const Traduction::TTexte TextesCalculNombreStructures[] = {
    {"FicCalculNombreStructuresTitre", "Calcul automatique du nombre de structures"},
    {"FicCalculNombreStructuresAnnuler", "Annuler"},
    {"FicCalculNombreStructuresCalculer", "Calculer"},
    {"FicCalculNombreStructuresUniquementLignesVides",
     "Calculer uniquement les structures sans nombre de classes ou de groupes"},
    {"FicCalculNombreStructuresInfos1",
     "Le nombre de classes ou de groupes de chaque structure du niveau est calculé à partir de son effectif :"},
    {"FicCalculNombreStructuresInfos2",
     "- en classe entière, l'effectif divisé par l'effectif par classe de ses formations ;"},
    {"FicCalculNombreStructuresInfos3",
     "- en classe dédoublée, deux groupes pour chacune de ces classes ;"},
    {"FicCalculNombreStructuresInfos4",
     "- en groupe réduit, l'effectif divisé par l'effectif par groupe de ses services."},
    {"FicCalculNombreStructuresPourEffectuerLeCalcul",
     "Pour effectuer le calcul, chaque formation doit avoir un effectif par classe et chaque "
     "service en groupe réduit un effectif par groupe : certaines structures ne pourront pas être calculées."},
};

}  // namespace

TFrameCalculNombreStructures::TFrameCalculNombreStructures(QWidget* parent) : TXeSkinFrame(parent) {}

// Creates the widgets without placing them: their positions depend on the rows, so Preparer has to
// follow before the box is shown.
bool TFrameCalculNombreStructures::ChargerRessource() {
  PanelAffichage = new QWidget(Contenu());
  PanelAffichage->setObjectName(QStringLiteral("PanelAffichage"));
  CBUniquementLignesVides = new TXeSkinCheckBox(PanelAffichage);
  CBUniquementLignesVides->setObjectName(QStringLiteral("CBUniquementLignesVides"));
  CBUniquementLignesVides->SetCaption(Traduire("FicCalculNombreStructuresUniquementLignesVides"));
  // Shows the remembered state without notification, as there is nothing to write back.
  CBUniquementLignesVides->SetCheckedSansNotification(FicCalculNombreStructures::UniquementLignesVides);
  // The state is stored at the click, not at the validation, so it is kept even when the box is
  // then cancelled.
  CBUniquementLignesVides->OnClick = [](TXeCustomCBRB& c) {
    FicCalculNombreStructures::UniquementLignesVides = c.Checked();
  };
  LabelExplication = new QLabel(PanelAffichage);
  LabelExplication->setObjectName(QStringLiteral("LabelExplication"));
  LabelExplication->setWordWrap(true);
  std::string explication;
  for (const char* cle : {"FicCalculNombreStructuresInfos1", "FicCalculNombreStructuresInfos2",
                          "FicCalculNombreStructuresInfos3", "FicCalculNombreStructuresInfos4"}) {
    if (!explication.empty()) explication += "\n";
    explication += Traduire(cle);
  }
  LabelExplication->setText(VersQString(explication));
  LabelErreur = new QLabel(PanelAffichage);
  LabelErreur->setObjectName(QStringLiteral("LabelErreur"));
  LabelErreur->setWordWrap(true);
  LabelErreur->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
  LabelErreur->setText(VersQString(Traduire("FicCalculNombreStructuresPourEffectuerLeCalcul")));
  return true;
}

// Stacks the visible parts from the top, y being the bottom of the last one placed. With the box
// shown, an explanation 80 high and a warning 32 high, y goes 18, 98, 108, 140; the panel is then
// 150 high and the frame 158. Without box or warning, the same explanation gives 90 and 98.
void TFrameCalculNombreStructures::Preparer(const TInfosAffichageStructureMefPrev& donnees) {
  const bool avecCase = donnees.LignesMixtes();
  const bool avecErreur = !donnees.CalculPossible();
  CBUniquementLignesVides->setVisible(avecCase);
  LabelErreur->setVisible(avecErreur);
  // Laid out on a width of 400, each label as high as its wrapped text.
  const int largeur = 380;
  int y = 0;
  if (avecCase) {
    CBUniquementLignesVides->setGeometry(0, 0, largeur, CBUniquementLignesVides->sizeHint().height());
    y = 18;
  }
  LabelExplication->setGeometry(0, y, largeur, LabelExplication->heightForWidth(largeur));
  y += LabelExplication->height();
  if (avecErreur) {
    y += 10;
    LabelErreur->setGeometry(0, y, largeur, LabelErreur->heightForWidth(largeur));
    y += LabelErreur->height();
  }
  // The 380 of text plus a margin of 10 on each side make the frame's 400.
  PanelAffichage->setGeometry(10, 4, largeur, y + 10);
  const int hauteur = y + 18;
  Contenu()->resize(400, hauteur);
  resize(400, hauteur);
}

namespace FicCalculNombreStructures {

bool CalculerNombreStructures(TInfosAffichageStructureMefPrev& donnees) {
  TXeSkinBoiteDeDialogue d(nullptr, {XeBCancel, XeBOK}, Traduire("FicCalculNombreStructuresTitre"),
                           TXeSkinBoiteDeDialogue::FabriqueDe<TFrameCalculNombreStructures>(), Habillage(1));
  d.setObjectName(QStringLiteral("FicheCalculNombreStructures"));
  auto* cadre = dynamic_cast<TFrameCalculNombreStructures*>(d.Cadre());
  if (!cadre) return false;
  // The frame gets its size here, so the box is adjusted to it afterwards.
  cadre->Preparer(donnees);
  d.AjusterTailleAuCadre();
  if (auto* b = d.Bouton(XeBOK)) b->SetCaption(Traduire("FicCalculNombreStructuresCalculer"));
  if (auto* b = d.Bouton(XeBCancel)) b->SetCaption(Traduire("FicCalculNombreStructuresAnnuler"));
  // Consultation is tested once the box is closed: it can be opened and read there, but "Calculer"
  // then changes nothing and returns false.
  if (d.Executer() != 1 || WinFichier::EnConsultation()) return false;
  // The box counts only while it is shown.
  donnees.CalculerNombreStructures(UniquementLignesVides && !cadre->CBUniquementLignesVides->isHidden());
  WinFichier::SignalerBaseModifiee();
  return true;
}

// Besides adding the texts, puts the remembered choice back to counting every structure.
void Initialiser() {
  Traduction::AjouterTextes(TextesCalculNombreStructures);
  UniquementLignesVides = false;
}

}  // namespace FicCalculNombreStructures
}  // namespace zem
