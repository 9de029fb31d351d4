/*
 * Edits an alignment in a modal box, on a working copy named travail. EditerAlignement loads the
 * copy, gives the frame callbacks that read or change it, and puts the subject panel, the colour
 * panel and the remove button at the top of the frame. Double clicks and the button change the
 * copy, then the display is redrawn from it. Closing with OK calls travail.Valider; another way
 * out drops the copy. Initialiser adds the texts looked up here, so it has to run before the box
 * opens.
 */
#include "forecast/ui/FicAlignement.h"

#include <QLabel>
#include <QMouseEvent>

#include <functional>
#include <string>

#include "forecast/ui/FicAffectationProfesseur.h"
#include "forecast/ui/WinAffPreparationAlignement.h"
#include "framework/Traduction.h"
#include "model/resources/WinMatiere.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/skin/XeBoiteDeDialogue.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinColorDialog.h"

namespace zem::FicAlignement {

namespace {

namespace PA = WinAffPreparationAlignement;
using Traduction::Traduire;

const Traduction::TTexte TextesAlignement[] = {
    {"FicAlignementTitre", "Alignement des classes"},
    {"FicAlignementMatiere", "Matière"},
    {"FicAlignementClasse", "Classe"},
    {"FicAlignementAnnuler", "Annuler"},
    {"FicAlignementValider", "Valider"},
    {"FicAlignementEnlever", "Enlever de l'alignement"},
    {"FicAlignementLabelMatiere", "Matière de l'alignement :"},
    {"FicAlignementLabelCouleur", "Couleur :"},
    {"FicAlignementMatiereNonDesignee", "Non encore désignée"},
};

// A panel showing its text over its colour, framed; a double click
// chooses again.
class TPanelChoix : public QLabel {
 public:
  // The palette's Window colour is painted because autoFillBackground is on; without it SetCouleur
  // would not show.
  explicit TPanelChoix(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
  }
  // A plain function instead of a Qt signal, so the class needs no Q_OBJECT; while it is empty a
  // double click does nothing.
  std::function<void()> OnDblClick;
  void SetCouleur(TColor c) {
    QPalette p = palette();
    p.setColor(QPalette::Window, VersQColor(c));
    setPalette(p);
  }

 protected:
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    e->accept();
    if (OnDblClick) OnDblClick();
  }
};

}  // namespace

// Four blanks then the subject's label, or "not yet named" for none or the
// default subject.
std::string TexteMatiere(std::uint32_t matiere) {
  // 0 and 1 share the same words, so a label is asked from 2 upwards.
  if (matiere < 2) return "    " + Traduire("FicAlignementMatiereNonDesignee");
  return "    " + WinMatiere::Unite().Libelle(matiere);
}

bool EditerAlignement(std::uint32_t alignement, const std::vector<std::uint32_t>& services,
                      std::uint32_t couleur) {
  // Must stay declared before the box d: the frame's callbacks hold references to it, and locals
  // are destroyed in reverse order, so the copy outlives them.
  PA::TEditionAlignement travail;
  travail.Charger(alignement, services, couleur);
  TXeSkinBoiteDeDialogue d(nullptr, {XeBCancel, XeBOK}, Traduire("FicAlignementTitre"),
                           TXeSkinBoiteDeDialogue::FabriqueDe<TFrameServicesAlignement>(), Habillage(1));
  d.setObjectName(QStringLiteral("FicheAlignement"));
  auto* cadre = dynamic_cast<TFrameServicesAlignement*>(d.Cadre());
  if (!cadre) return false;
  cadre->Haut->setProperty("avec", true);
  // The rows are rebuilt from the kept lines at each call, so a refresh after a removal shows the
  // copy as it then stands.
  cadre->Lignes = [&travail] {
    std::vector<TFrameServicesAlignement::TLigne> v;
    for (const PA::TLigneAlignement& l : travail.LignesGardees())
      v.push_back({l.Service, l.Classe, l.Matiere, l.Duree});
    return v;
  };
  cadre->Equipe = [&travail](std::uint32_t m) { return travail.ProfesseursDeLaMatiere(m); };
  cadre->ChangerEquipe = [&travail](std::uint32_t m, std::vector<std::uint32_t> e) {
    travail.ChangerProfesseurs(m, std::move(e));
  };
  // The alignment's subject (the default one: not yet named) and colour,
  // each chosen again by a double click on its panel.
  auto* labelMatiere = new QLabel(VersQString(Traduire("FicAlignementLabelMatiere")), cadre->Haut);
  labelMatiere->setObjectName(QStringLiteral("LabelMatiere"));
  labelMatiere->setGeometry(4, 4, 150, 24);
  auto* panelMatiere = new TPanelChoix(cadre->Haut);
  panelMatiere->setObjectName(QStringLiteral("PanelMatiere"));
  panelMatiere->setGeometry(156, 4, 200, 24);
  panelMatiere->SetCouleur(clWhite);
  auto* labelCouleur = new QLabel(VersQString(Traduire("FicAlignementLabelCouleur")), cadre->Haut);
  labelCouleur->setObjectName(QStringLiteral("LabelCouleur"));
  labelCouleur->setGeometry(4, 32, 150, 24);
  auto* panelCouleur = new TPanelChoix(cadre->Haut);
  panelCouleur->setObjectName(QStringLiteral("PanelCouleur"));
  panelCouleur->setGeometry(156, 32, 60, 24);
  // Holds the panels by pointer and travail by reference; copied into both double-click handlers,
  // it still shows the current values.
  const auto rafraichir = [panelMatiere, panelCouleur, &travail] {
    panelCouleur->SetCouleur(static_cast<TColor>(travail.Couleur));
    panelMatiere->setText(VersQString(TexteMatiere(travail.Matiere)));
  };
  rafraichir();
  panelMatiere->OnDblClick = [panelMatiere, rafraichir, &travail] {
    const QRect pres(panelMatiere->mapToGlobal(QPoint(0, 0)), panelMatiere->size());
    // The choice is written straight into travail.Matiere; the rectangle is the panel's place on
    // the screen.
    if (FicAffectationProfesseur::ChoisirMatiere(travail.Matiere, pres)) rafraichir();
  };
  panelCouleur->OnDblClick = [rafraichir, &travail, &d] {
    TXebsSkinColorDialog dialogue(&d);
    dialogue.Color = static_cast<TColor>(travail.Couleur);
    if (!dialogue.Execute()) return;
    travail.Couleur = static_cast<std::uint32_t>(dialogue.Color);
    rafraichir();
  };
  auto* enlever = new TXebsSkinButton(cadre->Haut);
  enlever->setObjectName(QStringLiteral("BtnEnlever"));
  enlever->SetCaption(Traduire("FicAlignementEnlever"));
  enlever->setGeometry(240, 32, 170, 24);
  enlever->setEnabled(false);
  // Services are taken out one at a time: with none or two selected the button stays disabled.
  cadre->SurSelection = [cadre, enlever] { enlever->setEnabled(cadre->ServicesSelectionnes().size() == 1); };
  QObject::connect(enlever, &QAbstractButton::clicked, enlever, [cadre, enlever, &travail, &d] {
    // The selection is read before it is cleared; the reverse order would leave Enlever nothing to
    // take out. The rows are then asked again and the box follows the frame's new size.
    travail.Enlever(cadre->ServicesSelectionnes());
    cadre->ListeService->ViderSelection();
    enlever->setEnabled(false);
    cadre->Rafraichir();
    d.AjusterTailleAuCadre();
  });
  // Comes after the callbacks are set, since the frame gets its rows and teams through them.
  cadre->Initialiser(true);
  d.AjusterTailleAuCadre();
  if (auto* b = d.Bouton(XeBOK)) b->SetCaption(Traduire("FicAlignementValider"));
  if (auto* b = d.Bouton(XeBCancel)) b->SetCaption(Traduire("FicAlignementAnnuler"));
  if (d.Executer() != 1) return false;
  travail.Valider();
  return true;
}

void Initialiser() { Traduction::AjouterTextes(TextesAlignement); }

}  // namespace zem::FicAlignement
