#include "forecast/ui/FicAlignement.h"

#include <QColorDialog>
#include <QLabel>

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
#include "ui/skin/XebsSkinComboBox.h"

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

}  // namespace

bool EditerAlignement(std::uint32_t alignement, const std::vector<std::uint32_t>& services,
                      std::uint32_t couleur) {
  PA::TEditionAlignement travail;
  travail.Charger(alignement, services, couleur);
  TXeSkinBoiteDeDialogue d(nullptr, {XeBCancel, XeBOK}, Traduire("FicAlignementTitre"),
                           TXeSkinBoiteDeDialogue::FabriqueDe<TFrameServicesAlignement>(), Habillage(1));
  d.setObjectName(QStringLiteral("FicheAlignement"));
  auto* cadre = dynamic_cast<TFrameServicesAlignement*>(d.Cadre());
  if (!cadre) return false;
  cadre->Haut->setProperty("avec", true);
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
  // The alignment's subject (the default one: not yet named) and colour.
  auto* labelMatiere = new QLabel(VersQString(Traduire("FicAlignementLabelMatiere")), cadre->Haut);
  labelMatiere->setObjectName(QStringLiteral("LabelMatiere"));
  labelMatiere->setGeometry(4, 4, 150, 24);
  auto* comboMatiere = new TXebsSkinComboBox(cadre->Haut);
  comboMatiere->setObjectName(QStringLiteral("PanelMatiere"));
  comboMatiere->setGeometry(156, 4, 200, 24);
  comboMatiere->AjouterElement(Traduire("FicAlignementMatiereNonDesignee"),
                               static_cast<std::intptr_t>(WinMatiere::NumeroMatiereParDefaut()));
  int choix = 0;
  WinMatiere::Unite().Parcourir(WinMatiere::IndexLibelleCode, [&] {
    if (WinMatiere::Unite().EstParDefaut()) return false;
    const std::uint32_t m = WinMatiere::Unite().NumeroCourant();
    const int i = comboMatiere->AjouterElement(WinMatiere::Unite().Libelle(m), static_cast<std::intptr_t>(m));
    if (m == travail.Matiere) choix = i;
    return false;
  });
  comboMatiere->SetItemIndex(choix);
  comboMatiere->OnChange = [&travail](TXebsSkinComboBox& c) {
    travail.Matiere = static_cast<std::uint32_t>(c.Valeur(c.ItemIndex()));
  };
  auto* labelCouleur = new QLabel(VersQString(Traduire("FicAlignementLabelCouleur")), cadre->Haut);
  labelCouleur->setObjectName(QStringLiteral("LabelCouleur"));
  labelCouleur->setGeometry(4, 32, 150, 24);
  auto* panelCouleur = new TXebsSkinButton(cadre->Haut);
  panelCouleur->setObjectName(QStringLiteral("PanelCouleur"));
  panelCouleur->setGeometry(156, 32, 60, 24);
  auto colorer = [panelCouleur, &travail] {
    QPalette p = panelCouleur->palette();
    p.setColor(QPalette::Button, VersQColor(static_cast<TColor>(travail.Couleur)));
    panelCouleur->setPalette(p);
    panelCouleur->setAutoFillBackground(true);
    panelCouleur->setStyleSheet(QStringLiteral("background-color: %1")
                                    .arg(VersQColor(static_cast<TColor>(travail.Couleur)).name()));
  };
  colorer();
  QObject::connect(panelCouleur, &QAbstractButton::clicked, panelCouleur, [&travail, colorer, &d] {
    const QColor c = QColorDialog::getColor(VersQColor(static_cast<TColor>(travail.Couleur)), &d,
                                            QString(), QColorDialog::DontUseNativeDialog);
    if (!c.isValid()) return;
    travail.Couleur = static_cast<std::uint32_t>(DepuisQColor(c));
    colorer();
  });
  auto* enlever = new TXebsSkinButton(cadre->Haut);
  enlever->setObjectName(QStringLiteral("BtnEnlever"));
  enlever->SetCaption(Traduire("FicAlignementEnlever"));
  enlever->setGeometry(240, 32, 170, 24);
  enlever->setEnabled(false);
  cadre->SurSelection = [cadre, enlever] { enlever->setEnabled(cadre->ServicesSelectionnes().size() == 1); };
  QObject::connect(enlever, &QAbstractButton::clicked, enlever, [cadre, enlever, &travail, &d] {
    travail.Enlever(cadre->ServicesSelectionnes());
    cadre->ListeService->ViderSelection();
    enlever->setEnabled(false);
    cadre->Rafraichir();
    d.AjusterTailleAuCadre();
  });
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
