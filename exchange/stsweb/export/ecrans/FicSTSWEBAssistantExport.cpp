/*
 * Runs the wizard that checks the base before the export to STS-Web and then writes the file.
 * DefinirPages describes each page by its sheet, step, behaviour bits, entry and check;
 * AllerALaPage moves along that list, passes the pages whose check finds nothing and stops on the
 * one that has something to show. The checks keep the numbers of the wrong records in the form,
 * and the extraction buttons turn them into ZEM's extraction and close the window. Executer sets
 * the engine and the establishment before ShowModal, because the first check runs as soon as the
 * window shows.
 */
#include "exchange/stsweb/export/ecrans/FicSTSWEBAssistantExport.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <utility>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "calendar/ecrans/FicParametre.h"
#include "exchange/stsweb/export/ExportSTSWeb.h"
#include "exchange/stsweb/export/ecrans/FicExportSTSWeb.h"
#include "exchange/text/FicExportation.h"
#include "framework/DateHeure.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/Traduction.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/VclDialogue.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationProfAHE.h"
#include "model/resources/WinAHE.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Etape.h"
#include "ui/grids/extraction/WinExtra.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/ElementsAssistant.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinEdit.h"
#include "ui/skin/XebsSkinGauge.h"

namespace zem {

namespace {

using Traduction::Traduire;
using Traduction::TraduireFormat;

// The page titles take their step number as %d because it varies: the choice of the file is step 9
// when the contract page exists and step 8 when it does not. A changed text must keep its %d and
// %s in the same number and order as the values given to TraduireFormat.
const Traduction::TTexte Textes[] = {
    {"FicSTSWEBAssistantExportTitre", "SCONET plus facile avec ZEM"},
    {"FicSTSWEBAssistantExportLesEtapes", "LES ETAPES"},
    {"FicSTSWEBAssistantExportRetour", "< &Retour"},
    {"FicSTSWEBAssistantExportFermer", "&Fermer"},
    {"FicSTSWEBAssistantExportFermerSimple", "Fermer"},
    {"FicSTSWEBAssistantExportSuivant", "&Suivant >"},
    {"FicSTSWEBAssistantExportSuivantSimple", "Suivant >"},
    {"FicSTSWEBAssistantExportTerminer", "Terminer"},
    {"FicSTSWEBAssistantExportInterrompre", "Interrompre l'export vers SCONET"},
    {"FicSTSWEBAssistantExportControleEnCours", "Contrôle en cours"},
    {"FicSTSWEBAssistantExportControleTermine", "Contrôle terminé"},
    // Step labels.
    {"FicSTSWEBAssistantExportEtapeAnneeRNE", "Année scolaire et numéro"},
    {"FicSTSWEBAssistantExportEtapeCours", "Cours transférables"},
    {"FicSTSWEBAssistantExportEtapeDate", "Date des données SCONET"},
    {"FicSTSWEBAssistantExportEtapeRessources", "Conformité des données"},
    {"FicSTSWEBAssistantExportEtapeARE", "Conformité des AHE"},
    {"FicSTSWEBAssistantExportEtapeMEF", "Conformité aux MEF"},
    {"FicSTSWEBAssistantExportEtapeGroupes", "Noms des groupes"},
    {"FicSTSWEBAssistantExportEtapeContrats", "Contrats des groupes"},
    {"FicSTSWEBAssistantExportEtapeFichier", "Choix du fichier"},
    {"FicSTSWEBAssistantExportEtapeEcriture", "Ecriture du fichier"},
    // Page titles, formatted with the step.
    {"FicSTSWEBAssistantExportTitreAnneeRNE",
     "ETAPE %d. Contrôle de l'année scolaire et du numéro de l'établissement"},
    {"FicSTSWEBAssistantExportTitreCours", "ETAPE %d. Contrôle des cours transférables"},
    {"FicSTSWEBAssistantExportTitreDate", "ETAPE %d. Contrôle de la date des données SCONET"},
    {"FicSTSWEBAssistantExportTitreConformite",
     "ETAPE %d. Contrôle de conformité des matières, des professeurs et des classes"},
    {"FicSTSWEBAssistantExportTitreARE", "ETAPE %d. Contrôle des AHE des professeurs"},
    {"FicSTSWEBAssistantExportTitreMEF", "ETAPE %d. Contrôle des cours et des MEF"},
    {"FicSTSWEBAssistantExportTitreGroupe", "ETAPE %d. Contrôle des noms des groupes"},
    {"FicSTSWEBAssistantExportTitreCorrection", "ETAPE %d. Liste des noms de groupes modifiés"},
    {"FicSTSWEBAssistantExportTitreContrat", "ETAPE %d. Contrôle des contrats des groupes"},
    {"FicSTSWEBAssistantExportTitreFichier", "ETAPE %d. Choix du fichier à écrire"},
    {"FicSTSWEBAssistantExportTitreEcriture", "ETAPE %d. Ecriture du fichier"},
    // Welcome.
    {"FicSTSWEBAssistantExportAccueil1",
     "Cet assistant contrôle votre emploi du temps avant de l'exporter vers SCONET."},
    {"FicSTSWEBAssistantExportAccueil2",
     "A chaque étape qui trouve des données à corriger, vous pourrez les extraire dans les listes "
     "de "
     "ZEM pour les corriger, puis relancer l'assistant."},
    // Year and number.
    {"FicSTSWEBAssistantExportAnneeZEM", "Année scolaire dans ZEM : %d"},
    {"FicSTSWEBAssistantExportAnneeSTS", "Année scolaire dans STSWEB  : %d"},
    {"FicSTSWEBAssistantExportRNEZEM", "Numéro dans ZEM : %s"},
    {"FicSTSWEBAssistantExportRNESTS", "Numéro dans STS : %s"},
    {"FicSTSWEBAssistantExportChangerAnnee", "Modifier l'année scolaire"},
    {"FicSTSWEBAssistantExportChangerRNE", "Modifier le numéro de l'établissement"},
    // Results.
    {"FicSTSWEBAssistantExportCoursResultat",
     "Votre base comporte %d cours non transférables dans SCONET."},
    {"FicSTSWEBAssistantExportExtraireCours", "Extraire les cours non transférables"},
    {"FicSTSWEBAssistantExportDonneesIncorrectes",
     "LES DONNEES SCONET DE VOTRE BASE SONT INCORRECTES."},
    {"FicSTSWEBAssistantExportDateDonnees", "Les données SCONET de votre base datent du :"},
    {"FicSTSWEBAssistantExportMatieres", "Matières non conformes : %d / %d"},
    {"FicSTSWEBAssistantExportProfesseurs", "Professeurs non conformes : %d / %d"},
    {"FicSTSWEBAssistantExportClasses", "Classes non conformes : %d / %d"},
    {"FicSTSWEBAssistantExportMaximum", "%d"},
    {"FicSTSWEBAssistantExportExtraireDonnees", "Extraire toutes les données non conformes"},
    {"FicSTSWEBAssistantExportAREResultat",
     "Votre base comporte %d professeurs avec des AHEs non conformes."},
    {"FicSTSWEBAssistantExportExtraireProfesseurs", "Extraire les professeurs concernés"},
    {"FicSTSWEBAssistantExportMEFResultat", "Votre base comporte %d cours non conformes aux MEF."},
    {"FicSTSWEBAssistantExportExtraireCoursMEF", "Extraire les cours non conformes"},
    {"FicSTSWEBAssistantExportMEFExport",
     "Continuer l'export en conservant les cours non conformes aux MEF."},
    {"FicSTSWEBAssistantExportMEFIgnore",
     "Continuer l'export en ignorant les cours non conformes aux MEF."},
    {"FicSTSWEBAssistantExportMEFCorriger",
     "Rendre tous les cours conformes avant de continuer l'export."},
    {"FicSTSWEBAssistantExportGroupesModifies", "Nombre de groupe modifiés : %d"},
    {"FicSTSWEBAssistantExportAfficherGroupes", "Afficher les groupes modifiés"},
    {"FicSTSWEBAssistantExportCorrigerOui",
     "Donner aux groupes de ZEM les noms envoyés dans SCONET"},
    {"FicSTSWEBAssistantExportCorrigerNon", "Garder les noms des groupes dans ZEM"},
    {"FicSTSWEBAssistantExportContratResultat", "Votre base comporte %d groupes non conformes."},
    {"FicSTSWEBAssistantExportExtraireGroupes", "Extraire les groupes non conformes"},
    {"FicSTSWEBAssistantExportEcrireXML", "Ecrire le fichier XML"},
    {"FicSTSWEBAssistantExportParcourir", "Parcourir..."},
    {"FicSTSWEBAssistantExportTitreDialogue", "Exportation SCONET"},
    {"FicSTSWEBAssistantExportTraitement", "Traitement exportation en cours"},
    {"FicSTSWEBAssistantExportEchec", "La procédure d'export pour SCONET a échoué"},
    {"FicSTSWEBAssistantExportTermine", "La procédure d'export pour SCONET est terminée dans ZEM"},
    {"FicSTSWEBAssistantExportPonderationNulle",
     "%d cours ont une pondération nulle. Ces cours ont été ignorés."},
};

using ElementsAssistant::Etiquette;
using ElementsAssistant::Jauge;

// The button joins its parent's layout only when there is one; under a parent without a layout the
// caller has to place it.
TXebsSkinButton* Bouton(QWidget* parent, const char* nom, const std::string& texte) {
  auto* b = new TXebsSkinButton(parent);
  b->setObjectName(VersQString(nom));
  b->SetCaption(texte);
  if (parent->layout()) parent->layout()->addWidget(b);
  return b;
}

// A result panel groups what a check shows at its end, so Reinitialiser and Terminer can hide and
// show it as one widget. Its margins are zero to keep its contents aligned with the rest of the
// sheet.
QWidget* Panneau(QWidget* parent, const char* nom) {
  auto* p = new QWidget(parent);
  p->setObjectName(VersQString(nom));
  auto* l = new QVBoxLayout(p);
  l->setContentsMargins(0, 0, 0, 0);
  if (parent->layout()) parent->layout()->addWidget(p);
  return p;
}

// Qt makes radio buttons with the same parent exclude each other, so the choices of one question
// must be given the same parent, and two questions need two parents.
QRadioButton* Radio(QWidget* parent, const char* nom, const std::string& texte) {
  auto* r = new QRadioButton(VersQString(texte), parent);
  r->setObjectName(VersQString(nom));
  if (parent->layout()) parent->layout()->addWidget(r);
  return r;
}

// The wrong value in red, the right one in the window's own colour.
void Rouge(QLabel* l, bool rouge) {
  QPalette p = l->palette();
  // The normal colour comes from the application's palette and not from the label's, which may
  // still be red from an earlier call.
  p.setColor(QPalette::WindowText,
             rouge ? QColor(Qt::red) : QApplication::palette(l).color(QPalette::WindowText));
  l->setPalette(p);
}

// The gauge at n of total, painted at once when it moves, at most every
// 40 ms and at its end, so that it follows the walk while no event is
// processed without the painting slowing the walk.
void Progression(TXebsSkinGauge* jauge, std::size_t n, std::size_t total) {
  // An empty table has no progress to show, and the division below needs a total above zero.
  if (total == 0) return;
  // Whole percents only: with 300 records, the first two give 0 and the third gives 1. Most steps
  // of a long walk therefore end at the next test without painting.
  const auto valeur = static_cast<std::int32_t>(n * 100 / total);
  if (valeur == jauge->Value()) return;
  jauge->SetValue(valeur);
  // One clock serves all the gauges, so a gauge that starts just after another may wait for the
  // rest of the 40 ms before its first painting.
  static auto dernier = std::chrono::steady_clock::time_point{};
  const auto maintenant = std::chrono::steady_clock::now();
  // The value is already stored at this point; only the painting is put off. 100 is painted
  // whatever the delay, so a visible gauge does not stay short of its end.
  if (!jauge->isVisible() || (valeur < 100 && maintenant - dernier < std::chrono::milliseconds(40)))
    return;
  dernier = maintenant;
  // repaint draws at once, where update would wait for the event loop, which does not run during
  // the walk.
  jauge->repaint();
}

// The school year is named by the year in which it starts: a start on 1 September 2024 gives 2024,
// the figure compared with AnneeScolaireSTS.
int AnneeDeLaBase() {
  int annee = 0, mois = 0, jour = 0;
  DecodeDate(WinPreference::InfosBaseCourante().DateDebutAnnee, annee, mois, jour);
  return annee;
}

// Only plain letters change, which is enough to compare establishment numbers typed with a small
// or a capital letter.
std::string Majuscules(std::string texte) {
  for (char& c : texte)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return texte;
}

// The record numbers of a table, in record order.
template <class U>
std::vector<std::uint32_t> Numeros(U& u) {
  // The numbers are collected before the walk starts, so the checks can move the current record of
  // the table as they like without disturbing the loop.
  std::vector<std::uint32_t> numeros;
  for (auto c = u.Vue().Curseur(0); c.Suivant();) numeros.push_back(c.Numero());
  return numeros;
}

// Null when there is no application or when it is of another type; the callers test it and then do
// without its lists or its skin.
TApplicationZem* Application() {
  return TApplicationCorvane::Existe()
             ? dynamic_cast<TApplicationZem*>(TApplicationCorvane::Instance())
             : nullptr;
}

}  // namespace

// ---- Creation ---------------------------------------------------------------

QWidget* TFicheSTSWEBAssistantExport::NouvelleFeuille(QWidget*& feuille, const char* nom) {
  // Sheets are born under PageEtapes, a holder that stays hidden. AfficherPage moves one into the
  // visible panel and RendreFeuille brings it back, so the parent of a sheet tells whether it is
  // shown.
  feuille = new QWidget(PageEtapes);
  feuille->setObjectName(VersQString(nom));
  auto* l = new QVBoxLayout(feuille);
  l->setContentsMargins(8, 8, 8, 8);
  feuille->hide();
  return feuille;
}

// All the sheets are built once, in page order. DefinirPages keeps pointers to them and to their
// titles, so it can only run after the last one is made.
TFicheSTSWEBAssistantExport::TFicheSTSWEBAssistantExport(QWidget* owner)
    : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheSTSWEBAssistantExport"));
  SetXeSkinData(Habillage(1));
  SetCaption(Traduire("FicSTSWEBAssistantExportTitre"));
  QWidget* c = Client();
  auto* principal = new QHBoxLayout(c);
  PanelListeEtape = new QWidget(c);
  PanelListeEtape->setObjectName(QStringLiteral("PanelListeEtape"));
  auto* gauche = new QVBoxLayout(PanelListeEtape);
  Etiquette(PanelListeEtape, "LabelListeEtapes", Traduire("FicSTSWEBAssistantExportLesEtapes"));
  EtapeAssistant = new TEtape(PanelListeEtape);
  EtapeAssistant->setObjectName(QStringLiteral("EtapeAssistant"));
  gauche->addWidget(EtapeAssistant, 1);
  PanelListeEtape->setFixedWidth(210);
  principal->addWidget(PanelListeEtape);
  auto* droite = new QVBoxLayout();
  principal->addLayout(droite, 1);
  ZemPanelParenTTabSheet = new QWidget(c);
  ZemPanelParenTTabSheet->setObjectName(QStringLiteral("ZemPanelParenTTabSheet"));
  new QVBoxLayout(ZemPanelParenTTabSheet);
  droite->addWidget(ZemPanelParenTTabSheet, 1);
  // Put in no layout on purpose: it only stores the sheets that are not shown.
  PageEtapes = new QWidget(c);
  PageEtapes->setObjectName(QStringLiteral("PageEtapes"));
  auto* boutons = new QHBoxLayout();
  boutons->addStretch(1);
  droite->addLayout(boutons);
  BtnRetour = new TXebsSkinButton(c);
  BtnRetour->setObjectName(QStringLiteral("BtnRetour"));
  BtnRetour->SetCaption(Traduire("FicSTSWEBAssistantExportRetour"));
  BtnFermer = new TXebsSkinButton(c);
  BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
  BtnFermer->SetCaption(Traduire("FicSTSWEBAssistantExportFermer"));
  // The click decides: closing, or the extraction a page binds to it.
  BtnFermer->Cancel = true;
  BtnSuivant = new TXebsSkinButton(c);
  BtnSuivant->setObjectName(QStringLiteral("BtnSuivant"));
  BtnSuivant->SetCaption(Traduire("FicSTSWEBAssistantExportSuivant"));
  for (TXebsSkinButton* b : {BtnRetour, BtnFermer, BtnSuivant}) boutons->addWidget(b);
  BtnRetour->hide();
  connect(BtnSuivant, &QPushButton::clicked, this, [this] {
    if (actionSuivant_) {
      // The action is copied before it runs, because moving to the next page usually calls
      // Suivant, which replaces actionSuivant_ while the old function is still running.
      const std::function<void()> action = actionSuivant_;
      action();
    }
  });
  connect(BtnFermer, &QPushButton::clicked, this, [this] { FermerClick(); });

  QWidget* p = nullptr;
  // 1. Year and number.
  NouvelleFeuille(PA_AnneeRNE, "PA_AnneeRNE");
  p = PA_AnneeRNE;
  Label7 = Etiquette(p, "Label7");
  LabeCtrlAnneeZEM = Etiquette(p, "LabeCtrlAnneeZEM");
  LabeCtrlAnneeSTS = Etiquette(p, "LabeCtrlAnneeSTS");
  BtnChangerAnneeScolaire =
      Bouton(p, "BtnChangerAnneeScolaire", Traduire("FicSTSWEBAssistantExportChangerAnnee"));
  LabeCtrlRNEZEM = Etiquette(p, "LabeCtrlRNEZEM");
  LabeCtrlRNESTS = Etiquette(p, "LabeCtrlRNESTS");
  BtnChangerRNE = Bouton(p, "BtnChangerRNE", Traduire("FicSTSWEBAssistantExportChangerRNE"));
  connect(BtnChangerAnneeScolaire, &QPushButton::clicked, this,
          [this] { BtnChangerAnneeScolaireClick(); });
  connect(BtnChangerRNE, &QPushButton::clicked, this, [this] { BtnChangerRNEClick(); });
  // 2. Welcome.
  p = NouvelleFeuille(PA_Accueil, "PA_Accueil");
  Etiquette(p, "LabelAccueil01", Traduire("FicSTSWEBAssistantExportAccueil1"));
  Etiquette(p, "LabelAccueil02", Traduire("FicSTSWEBAssistantExportAccueil2"));
  // 3. Courses.
  p = NouvelleFeuille(PA_CtrlCours, "PA_CtrlCours");
  LabelCtrlCoursTitre = Etiquette(p, "LabelCtrlCoursTitre");
  LabelCtrlCoursJauge = Etiquette(p, "LabelCtrlCoursJauge");
  JaugeCtrlCours = Jauge(p, "JaugeCtrlCours");
  PanelCtrlCoursResultat = Panneau(p, "PanelCtrlCoursResultat");
  LabelCtrlCoursResultat = Etiquette(PanelCtrlCoursResultat, "LabelCtrlCoursResultat");
  // 4. Date.
  p = NouvelleFeuille(PA_CtrlDate, "PA_CtrlDate");
  LabelCtrlDateTitre = Etiquette(p, "LabelCtrlDateTitre");
  Etiquette(p, "LabelCtrlDate01", Traduire("FicSTSWEBAssistantExportDateDonnees"));
  LabelCtrlDate02 = Etiquette(p, "LabelCtrlDate02");
  LabelCtrlDate15 =
      Etiquette(p, "LabelCtrlDate15", Traduire("FicSTSWEBAssistantExportDonneesIncorrectes"));
  // 5. Conformity.
  p = NouvelleFeuille(PA_CtrlConformite, "PA_CtrlConformite");
  LabelCtrlConformiteTitre = Etiquette(p, "LabelCtrlConformiteTitre");
  LabelCtrlConformiteJauge = Etiquette(p, "LabelCtrlConformiteJauge");
  LabelCtrlConformiteNbMatieres = Etiquette(p, "LabelCtrlConformiteNbMatieres");
  LabelCtrlConformiteMaxMatieres = Etiquette(p, "LabelCtrlConformiteMaxMatieres");
  JaugeCtrlMatieres = Jauge(p, "JaugeCtrlMatieres");
  LabelCtrlConformiteNbProfesseurs = Etiquette(p, "LabelCtrlConformiteNbProfesseurs");
  LabelCtrlConformiteMaxProfesseurs = Etiquette(p, "LabelCtrlConformiteMaxProfesseurs");
  JaugeCtrlProfesseurs = Jauge(p, "JaugeCtrlProfesseurs");
  LabelCtrlConformiteNbClasses = Etiquette(p, "LabelCtrlConformiteNbClasses");
  LabelCtrlConformiteMaxClasses = Etiquette(p, "LabelCtrlConformiteMaxClasses");
  JaugeCtrlClasses = Jauge(p, "JaugeCtrlClasses");
  PanelCtrlConformiteResultat = Panneau(p, "PanelCtrlConformiteResultat");
  // 6. AHE.
  p = NouvelleFeuille(PA_CtrlARE, "PA_CtrlARE");
  LabelCtrlARETitre = Etiquette(p, "LabelCtrlARETitre");
  LabelCtrlAREJauge = Etiquette(p, "LabelCtrlAREJauge");
  JaugeCtrlARE = Jauge(p, "JaugeCtrlARE");
  PanelCtrlAREResultat = Panneau(p, "PanelCtrlAREResultat");
  LabelCtrlAREResultat = Etiquette(PanelCtrlAREResultat, "LabelCtrlAREResultat");
  // 7. Formations.
  p = NouvelleFeuille(PA_CtrlMEF, "PA_CtrlMEF");
  LabelCtrlMEFTitre = Etiquette(p, "LabelCtrlMEFTitre");
  LabelCtrlMEFJauge = Etiquette(p, "LabelCtrlMEFJauge");
  JaugeCtrlMEF = Jauge(p, "JaugeCtrlMEF");
  PanelCtrlMEFResultat = Panneau(p, "PanelCtrlMEFResultat");
  LabelCtrlMEFResultat = Etiquette(PanelCtrlMEFResultat, "LabelCtrlMEFResultat");
  RadioButtonCtrlMEFExport = Radio(PanelCtrlMEFResultat, "RadioButtonCtrlMEFExport",
                                   Traduire("FicSTSWEBAssistantExportMEFExport"));
  RadioButtonCtrlMEFIgnore = Radio(PanelCtrlMEFResultat, "RadioButtonCtrlMEFIgnore",
                                   Traduire("FicSTSWEBAssistantExportMEFIgnore"));
  RadioButtonCtrlMEFCorriger = Radio(PanelCtrlMEFResultat, "RadioButtonCtrlMEFCorriger",
                                     Traduire("FicSTSWEBAssistantExportMEFCorriger"));
  const std::array<QRadioButton*, 3> choix = {RadioButtonCtrlMEFExport, RadioButtonCtrlMEFIgnore,
                                              RadioButtonCtrlMEFCorriger};
  // The tag is the rank of the choice: 1 exports the courses, 2 ignores them, 3 asks to correct
  // them first. RadioButtonCtrlMEFExportClick relies on this order.
  for (int tag = 1; tag <= 3; ++tag)
    connect(choix[static_cast<std::size_t>(tag - 1)], &QRadioButton::clicked, this,
            [this, tag] { RadioButtonCtrlMEFExportClick(tag); });
  // 8. Group names.
  p = NouvelleFeuille(PA_CtrlGroupe, "PA_CtrlGroupe");
  LabelCtrlGroupeTitre = Etiquette(p, "LabelCtrlGroupeTitre");
  LabelCtrlGroupeJauge = Etiquette(p, "LabelCtrlGroupeJauge");
  JaugeCtrlGroupe = Jauge(p, "JaugeCtrlGroupe");
  PanelCtrlGroupeResultat = Panneau(p, "PanelCtrlGroupeResultat");
  LabelCtrlGroupe05 = Etiquette(PanelCtrlGroupeResultat, "LabelCtrlGroupe05");
  BtnCtrlGroupeShow = Bouton(PanelCtrlGroupeResultat, "BtnCtrlGroupeShow",
                             Traduire("FicSTSWEBAssistantExportAfficherGroupes"));
  connect(BtnCtrlGroupeShow, &QPushButton::clicked, this, [this] { BtnCtrlGroupeShowClick(); });
  // 9. Group correction.
  p = NouvelleFeuille(PA_CorrectionGroupe, "PA_CorrectionGroupe");
  LabelCorrectionGroupeTitre = Etiquette(p, "LabelCorrectionGroupeTitre");
  ListeCorrectionGroupe = new TXeSkinListe(p);
  ListeCorrectionGroupe->setObjectName(QStringLiteral("ListeCorrectionGroupe"));
  ListeCorrectionGroupe->SetXeSkinData(Habillage(1));
  p->layout()->addWidget(ListeCorrectionGroupe);
  RadioCorrectionGroupeOui =
      Radio(p, "RadioCorrectionGroupeOui", Traduire("FicSTSWEBAssistantExportCorrigerOui"));
  RadioCorrectionGroupeNon =
      Radio(p, "RadioCorrectionGroupeNon", Traduire("FicSTSWEBAssistantExportCorrigerNon"));
  connect(RadioCorrectionGroupeOui, &QRadioButton::clicked, this,
          [this] { RadioCorrectionGroupeOuiClick(); });
  connect(RadioCorrectionGroupeNon, &QRadioButton::clicked, this,
          [this] { RadioCorrectionGroupeNonClick(); });
  // 10. Contracts.
  p = NouvelleFeuille(PA_CtrlContratGroupe, "PA_CtrlContratGroupe");
  LabelCtrlContratTitre = Etiquette(p, "LabelCtrlContratTitre");
  LabelCtrlContratJauge = Etiquette(p, "LabelCtrlContratJauge");
  JaugeCtrlContrat = Jauge(p, "JaugeCtrlContrat");
  PanelCtrlContratResultat = Panneau(p, "PanelCtrlContratResultat");
  PanelCtrlContratResultat01 = Etiquette(PanelCtrlContratResultat, "PanelCtrlContratResultat01");
  // 11. File.
  p = NouvelleFeuille(PA_ChoixFichier, "PA_ChoixFichier");
  LabelChoixFichierTitre = Etiquette(p, "LabelChoixFichierTitre");
  EditChoixFichierFilePath = new TXebsSkinEdit(p);
  EditChoixFichierFilePath->setObjectName(QStringLiteral("EditChoixFichierFilePath"));
  // Read-only, so the path changes only through the browse button or on entry, and the field
  // always agrees with NomFichier, which is what gets written.
  EditChoixFichierFilePath->SetReadOnly(true);
  p->layout()->addWidget(EditChoixFichierFilePath);
  BtnChoixFichierParcourir =
      Bouton(p, "BtnChoixFichierParcourir", Traduire("FicSTSWEBAssistantExportParcourir"));
  connect(BtnChoixFichierParcourir, &QPushButton::clicked, this,
          [this] { BtnChoixFichierParcourirClick(); });
  // 12. Writing.
  p = NouvelleFeuille(PA_EcritureFichier, "PA_EcritureFichier");
  LabelEcritureFichierTitre = Etiquette(p, "LabelEcritureFichierTitre");
  LabelEcritureFichier01 = Etiquette(p, "LabelEcritureFichier01");
  PanelEcritureFichierResultat = Panneau(p, "PanelEcritureFichierResultat");
  LabelEcritureFichier02 = Etiquette(PanelEcritureFichierResultat, "LabelEcritureFichier02");
  EditEcritureFichier = new TXebsSkinEdit(PanelEcritureFichierResultat);
  EditEcritureFichier->setObjectName(QStringLiteral("EditEcritureFichier"));
  EditEcritureFichier->SetReadOnly(true);
  PanelEcritureFichierResultat->layout()->addWidget(EditEcritureFichier);
  MemoResultatInfos = new QPlainTextEdit(PanelEcritureFichierResultat);
  MemoResultatInfos->setObjectName(QStringLiteral("MemoResultatInfos"));
  MemoResultatInfos->setReadOnly(true);
  PanelEcritureFichierResultat->layout()->addWidget(MemoResultatInfos);

  // FormCreate.
  EtapeAssistant->SetNiveau(0);
  // One before the first page, so that the first AllerALaPage(1) lands on page 0.
  PageCourante = -1;
  GroupeExtraction.clear();
  DefinirPages();
  PageEtapes->hide();
  SetClientSize(780, 480);
}

TFicheSTSWEBAssistantExport::~TFicheSTSWEBAssistantExport() = default;

// Looks at the main establishment, which may differ from the exported one in Etablissement. It
// decides whether the contract page exists and so the numbers of the steps after it.
bool TFicheSTSWEBAssistantExport::Prive() const {
  return WinEtablissement::StatutEtablissementPrincipal() == 1;
}

// ---- Pages --------------------------------------------------------------------

void TFicheSTSWEBAssistantExport::DefinirPages() {
  const bool prive = Prive();
  // One page of the wizard. In Bits, 1 and 4 show the page before its check runs, 2 moves on when
  // the check passes, and 8 passes the page by unless a button opens it. Etape is the number in
  // the step list, -1 for a page without a step, -2 for a page that is skipped.
  struct TLigne {
    QWidget* Feuille;
    int Etape;
    std::uint8_t Bits;
    QLabel* Titre;
    const char* CleTitre;
    const char* Libelle;
    const char* CleLibelle;
    void (TFicheSTSWEBAssistantExport::*Entree)();
    bool (TFicheSTSWEBAssistantExport::*Controle)();
  };
  using F = TFicheSTSWEBAssistantExport;
  // A gauge page has 6 (4 + 2): shown first so that its gauge is seen, then left if nothing is
  // wrong. The year and date pages have 2 and appear only on failure. The writing page has 5 (4 +
  // 1): its check writes the file and, without 2, the page stays whatever the result.
  const TLigne lignes[] = {
      {PA_AnneeRNE, 1, 2, Label7, "FicSTSWEBAssistantExportTitreAnneeRNE", "LabelEtapeCtrlAnneeRNE",
       "FicSTSWEBAssistantExportEtapeAnneeRNE", nullptr, &F::ControleAnneeRNE},
      {PA_Accueil, -1, 1, nullptr, nullptr, nullptr, nullptr, &F::EntreeAccueil, nullptr},
      {PA_CtrlCours, 2, 6, LabelCtrlCoursTitre, "FicSTSWEBAssistantExportTitreCours",
       "LabelEtapesControleCours", "FicSTSWEBAssistantExportEtapeCours", &F::EntreeCtrlCours,
       &F::ControleCours},
      {PA_CtrlDate, 3, 2, LabelCtrlDateTitre, "FicSTSWEBAssistantExportTitreDate",
       "LabelEtapesControleDate", "FicSTSWEBAssistantExportEtapeDate", nullptr, &F::ControleDate},
      {PA_CtrlConformite, 4, 6, LabelCtrlConformiteTitre, "FicSTSWEBAssistantExportTitreConformite",
       "LabelEtapesControleRessource", "FicSTSWEBAssistantExportEtapeRessources",
       &F::EntreeCtrlConformite, &F::ControleConformite},
      {PA_CtrlARE, 5, 6, LabelCtrlARETitre, "FicSTSWEBAssistantExportTitreARE",
       "LabelEtapesConformiteARE", "FicSTSWEBAssistantExportEtapeARE", &F::EntreeCtrlARE,
       &F::ControleARE},
      {PA_CtrlMEF, 6, 6, LabelCtrlMEFTitre, "FicSTSWEBAssistantExportTitreMEF",
       "LabelEtapesConformiteMEF", "FicSTSWEBAssistantExportEtapeMEF", &F::EntreeCtrlMEF,
       &F::ControleMEF},
      {PA_CtrlGroupe, 7, 6, LabelCtrlGroupeTitre, "FicSTSWEBAssistantExportTitreGroupe",
       "LabelEtapesControleGroupe", "FicSTSWEBAssistantExportEtapeGroupes", &F::EntreeCtrlGroupe,
       &F::ControleGroupe},
      {PA_CorrectionGroupe, 7, 8, LabelCorrectionGroupeTitre,
       "FicSTSWEBAssistantExportTitreCorrection", nullptr, nullptr, &F::EntreeCorrectionGroupe,
       nullptr},
      {PA_CtrlContratGroupe, prive ? 8 : -2, 6, LabelCtrlContratTitre,
       "FicSTSWEBAssistantExportTitreContrat", "LabelEtapesControleContrat",
       "FicSTSWEBAssistantExportEtapeContrats", prive ? &F::EntreeCtrlContrat : nullptr,
       prive ? &F::ControleContrat : nullptr},
      {PA_ChoixFichier, prive ? 9 : 8, 1, LabelChoixFichierTitre,
       "FicSTSWEBAssistantExportTitreFichier", "LabelEtapesChoixFichier",
       "FicSTSWEBAssistantExportEtapeFichier", &F::EntreeChoixFichier, nullptr},
      {PA_EcritureFichier, prive ? 10 : 9, 5, LabelEcritureFichierTitre,
       "FicSTSWEBAssistantExportTitreEcriture", "LabelEtapeEcriture",
       "FicSTSWEBAssistantExportEtapeEcriture", &F::EntreeEcritureFichier, &F::ControleEcriture},
  };
  Pages.clear();
  // The step index lists the labels of the pages that have one and a step,
  // in page order: each under the one before.
  std::vector<std::string> libelles;
  std::vector<std::string> noms;
  for (const TLigne& l : lignes) {
    TDefinitionComportementPage page;
    page.Etape = l.Etape;
    page.Feuille = l.Feuille;
    page.Comportement = l.Bits;
    // The member pointers are copied into the closures because this table of lines is local and is
    // gone when the pages call them.
    if (l.Entree) page.SurEntree = [this, e = l.Entree] { (this->*e)(); };
    if (l.Controle) page.SurControle = [this, k = l.Controle] { return (this->*k)(); };
    if (l.Titre && l.CleTitre) l.Titre->setText(VersQString(TraduireFormat(l.CleTitre, l.Etape)));
    // The welcome and correction pages have no label and a skipped page adds none, so the list
    // runs without a gap: ten labels with the contract page, nine without. The label at rank k is
    // then that of step k, which SetNiveau needs.
    if (l.Libelle && l.Etape != -2) {
      page.LibelleEtape = l.Libelle;
      libelles.push_back(Format("%d. %s", l.Etape, Traduire(l.CleLibelle)));
      noms.push_back(l.Libelle);
    }
    Pages.push_back(std::move(page));
  }
  EtapeAssistant->DefinirEtapes(libelles);
  // The names can be set only after DefinirEtapes has made the labels; Titre counts from 1 while
  // noms counts from 0.
  for (std::size_t k = 0; k < noms.size(); ++k)
    if (QLabel* t = EtapeAssistant->Titre(static_cast<int>(k) + 1))
      t->setObjectName(VersQString(noms[k]));
}

// Judged by the parent of the sheets and not by PageCourante, since a page can be current while
// its check runs without being shown. Null when no sheet is in the visible panel.
QWidget* TFicheSTSWEBAssistantExport::FeuilleAffichee() const {
  for (const TDefinitionComportementPage& p : Pages)
    if (p.Feuille && p.Feuille->parentWidget() == ZemPanelParenTTabSheet) return p.Feuille;
  return nullptr;
}

void TFicheSTSWEBAssistantExport::RendreFeuille() {
  // On the first move PageCourante is still -1 and there is nothing to give back.
  if (PageCourante < 0 || PageCourante >= static_cast<int>(Pages.size())) return;
  QWidget* f = Pages[static_cast<std::size_t>(PageCourante)].Feuille;
  // A page passed without being shown never left the holder.
  if (!f || f->parentWidget() == PageEtapes) return;
  ZemPanelParenTTabSheet->layout()->removeWidget(f);
  f->hide();
  f->setParent(PageEtapes);
}

// Moves by delta pages and goes on by itself, one call deeper for each page passed, until a page
// keeps the user. It must be called with PageCourante still on the page being left, as
// RendreFeuille uses it to find the sheet to put away.
void TFicheSTSWEBAssistantExport::AllerALaPage(int delta) {
  RendreFeuille();
  if (PageCourante + delta >= static_cast<int>(Pages.size())) return;
  PageCourante += delta;
  const TDefinitionComportementPage& p = Pages[static_cast<std::size_t>(PageCourante)];
  // This is how the contract page disappears for an establishment that is not private: neither its
  // entry nor its check is called.
  if (p.Etape == -2) {
    AllerALaPage(1);
    return;
  }
  bool affichee = false;
  // Shown before the check, so that its entry has set the gauges to 0 and hidden the buttons by
  // the time the walk starts.
  if ((p.Comportement & (1 | 4)) != 0) {
    AfficherPage(PageCourante);
    affichee = true;
  }
  if (p.SurControle && (p.Comportement & 8) == 0) {
    const bool passe = p.SurControle();
    // The next page is reached from inside this call, so nothing more may be done here for the
    // page that passed.
    if (passe && (p.Comportement & 2) != 0) {
      AllerALaPage(1);
      return;
    }
    // For a page with bit 2 alone, the check has already filled the labels and the buttons, and
    // the sheet appears only now that it has failed.
    if (!affichee) AfficherPage(PageCourante);
  } else if ((p.Comportement & 8) != 0) {
    // The correction page is passed by here; only BtnCtrlGroupeShowClick opens it, by calling
    // AfficherPage directly.
    AllerALaPage(1);
  }
}

void TFicheSTSWEBAssistantExport::AfficherPage(int page) {
  if (page < 0 || page >= static_cast<int>(Pages.size())) return;
  const TDefinitionComportementPage& p = Pages[static_cast<std::size_t>(page)];
  // The welcome page has no step and leaves the mark in the step list where it was.
  if (p.Etape != -1) EtapeAssistant->SetNiveau(p.Etape);
  // A sheet already in the panel is not added to the layout a second time.
  if (p.Feuille && p.Feuille->parentWidget() != ZemPanelParenTTabSheet) {
    p.Feuille->setParent(ZemPanelParenTTabSheet);
    ZemPanelParenTTabSheet->layout()->addWidget(p.Feuille);
  }
  if (p.Feuille) p.Feuille->show();
  // The entry comes after the sheet is visible and before AllerALaPage runs the check, so whatever
  // the entry resets is then filled by the check.
  if (p.SurEntree) p.SurEntree();
}

void TFicheSTSWEBAssistantExport::PlacerBoutons() {
  // The layout keeps Suivant at the right edge (counted only when shown)
  // and Fermer just left of it.
  BtnSuivant->adjustSize();
  BtnFermer->adjustSize();
}

// ---- Buttons --------------------------------------------------------------------

void TFicheSTSWEBAssistantExport::FormShow() { AllerALaPage(1); }

void TFicheSTSWEBAssistantExport::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  // Qt sends this event again each time the window is shown anew; without the flag the wizard
  // would move on one page by itself.
  if (std::exchange(montre_, true)) return;
  FormShow();
}

void TFicheSTSWEBAssistantExport::BtnSuivantClick() { AllerALaPage(1); }

void TFicheSTSWEBAssistantExport::FermerClick() {
  // Set only by ControleMEF, where this button extracts the courses. Null means that the button
  // closes the window.
  if (actionFermer_) {
    const std::function<void()> action = actionFermer_;
    action();
    return;
  }
  SetModalResult(mrCancel);
}

void TFicheSTSWEBAssistantExport::Suivant(const std::string& texte, std::function<void()> action) {
  BtnSuivant->SetCaption(texte);
  actionSuivant_ = std::move(action);
  // Enabled again on each binding, because the choice to correct the courses first may have left
  // the button disabled.
  BtnSuivant->setEnabled(true);
  BtnSuivant->show();
}

// Called when a check page opens. The buttons come back only if the check finds something, and
// meanwhile no click can start a second move while ControleCours handles the pending messages.
void TFicheSTSWEBAssistantExport::CacherBoutons() {
  BtnRetour->hide();
  BtnFermer->hide();
  BtnSuivant->hide();
}

// The buttons of a check that does not let the export go on: one interrupts the wizard, and
// Suivant runs the extraction given here in place of moving to the next page.
void TFicheSTSWEBAssistantExport::BoutonsEchec(const std::string& suivant,
                                               std::function<void()> action) {
  BtnFermer->SetCaption(Traduire("FicSTSWEBAssistantExportInterrompre"));
  actionFermer_ = nullptr;
  BtnFermer->show();
  Suivant(suivant, std::move(action));
  PlacerBoutons();
}

// Only notes which settings page is wanted and closes. Executer opens it once this window is
// destroyed, and the user starts the wizard again after the change.
void TFicheSTSWEBAssistantExport::BtnChangerAnneeScolaireClick() {
  GroupeParametres = "ETAB";
  OngletParametres = "ANNEESCO";
  SetModalResult(mrCancel);
}

void TFicheSTSWEBAssistantExport::BtnChangerRNEClick() {
  GroupeParametres = "ETAB";
  OngletParametres = "IDENT";
  SetModalResult(mrCancel);
}

void TFicheSTSWEBAssistantExport::BtnChoixFichierParcourirClick() {
  const std::optional<std::string> choix = FicExportation::ChoisirFichierAEnregistrer(
      NomFichier, Traduire("ImportExportMasqueFichierXML"), "XML",
      Traduire("FicSTSWEBAssistantExportTitreDialogue"), Traduire("FicExportationBtnExporter"));
  // Cancelling the choice keeps the file proposed before.
  if (!choix) return;
  NomFichier = *choix;
  EditChoixFichierFilePath->SetText(NomFichier);
}

void TFicheSTSWEBAssistantExport::BtnCtrlGroupeShowClick() {
  // The group page has to be put away before PageCourante changes, since RendreFeuille would
  // otherwise look at the wrong page.
  RendreFeuille();
  for (std::size_t k = 0; k < Pages.size(); ++k)
    if (Pages[k].Feuille == PA_CorrectionGroupe) {
      // With the correction page made current, the next Suivant carries on with the page after it,
      // as it would have from the group page.
      PageCourante = static_cast<int>(k);
      AfficherPage(PageCourante);
      return;
    }
}

// Choices 1 and 2 write the option straight into the engine, where the writing finds it. Choice 3
// leaves the option as it was and only blocks Suivant until another choice is made.
void TFicheSTSWEBAssistantExport::RadioButtonCtrlMEFExportClick(int tag) {
  if (!ImportExport) return;
  if (tag == 1 || tag == 2) {
    BtnSuivant->setEnabled(true);
    ImportExport->IgnorerCoursNonConformes = tag == 2;
  } else if (tag == 3) {
    BtnSuivant->setEnabled(false);
  }
}

void TFicheSTSWEBAssistantExport::RadioCorrectionGroupeOuiClick() {
  // Both radio buttons write the same option, which the group export reads to decide whether
  // groups take the names sent.
  if (ImportExport) ImportExport->CorrigerGroupes = RadioCorrectionGroupeOui->isChecked();
}

void TFicheSTSWEBAssistantExport::RadioCorrectionGroupeNonClick() {
  if (ImportExport) ImportExport->CorrigerGroupes = !RadioCorrectionGroupeNon->isChecked();
}

// ---- Entries --------------------------------------------------------------------

void TFicheSTSWEBAssistantExport::EntreeAccueil() {
  BtnFermer->SetCaption(Traduire("FicSTSWEBAssistantExportFermer"));
  actionFermer_ = nullptr;
  BtnFermer->show();
  // The welcome page has no check, so nothing moves on by itself and this button is the way
  // forward.
  Suivant(Traduire("FicSTSWEBAssistantExportSuivant"), [this] { BtnSuivantClick(); });
  PlacerBoutons();
}

namespace {

// A check page's state on entry: the buttons hidden, "Contrôle en cours"
// over its gauges at 0, the result hidden.
void Reinitialiser(QLabel* libelle, std::initializer_list<TXebsSkinGauge*> jauges,
                   QWidget* resultat) {
  libelle->setText(VersQString(Traduire("FicSTSWEBAssistantExportControleEnCours")));
  for (TXebsSkinGauge* j : jauges) j->SetValue(0);
  resultat->hide();
}

void Terminer(QLabel* libelle, std::initializer_list<TXebsSkinGauge*> jauges, QWidget* resultat) {
  // Forced to 100 because Progression leaves the gauge at 0 for a table without records.
  for (TXebsSkinGauge* j : jauges) j->SetValue(100);
  libelle->setText(VersQString(Traduire("FicSTSWEBAssistantExportControleTermine")));
  resultat->show();
}

}  // namespace

void TFicheSTSWEBAssistantExport::EntreeCtrlCours() {
  CacherBoutons();
  Reinitialiser(LabelCtrlCoursJauge, {JaugeCtrlCours}, PanelCtrlCoursResultat);
}

void TFicheSTSWEBAssistantExport::EntreeCtrlConformite() {
  CacherBoutons();
  Reinitialiser(LabelCtrlConformiteJauge,
                {JaugeCtrlMatieres, JaugeCtrlProfesseurs, JaugeCtrlClasses},
                PanelCtrlConformiteResultat);
  // Every table holds its default record, the teachers the undesignated one too.
  const auto maximum = [](QLabel* l, std::int64_t n) {
    l->setText(VersQString(TraduireFormat("FicSTSWEBAssistantExportMaximum",
                                          static_cast<int>(std::max<std::int64_t>(0, n)))));
  };
  // Signed arithmetic, so an empty table gives -1, shown as 0, and not a huge number. With 32
  // teacher records the page shows 30, which matches the two records that ControleConformite
  // passes over.
  maximum(LabelCtrlConformiteMaxMatieres,
          static_cast<std::int64_t>(WinMatiere::Unite().Nombre()) - 1);
  maximum(LabelCtrlConformiteMaxProfesseurs,
          static_cast<std::int64_t>(WinProfesseur::Unite().Nombre()) - 2);
  maximum(LabelCtrlConformiteMaxClasses,
          static_cast<std::int64_t>(WinClasse::Unite().Nombre()) - 1);
  // Left blank until the check writes its running counts, so no old figure shows beside the
  // gauges.
  for (QLabel* l : {LabelCtrlConformiteNbMatieres, LabelCtrlConformiteNbProfesseurs,
                    LabelCtrlConformiteNbClasses})
    l->clear();
}

void TFicheSTSWEBAssistantExport::EntreeCtrlARE() {
  CacherBoutons();
  Reinitialiser(LabelCtrlAREJauge, {JaugeCtrlARE}, PanelCtrlAREResultat);
}

void TFicheSTSWEBAssistantExport::EntreeCtrlMEF() {
  CacherBoutons();
  Reinitialiser(LabelCtrlMEFJauge, {JaugeCtrlMEF}, PanelCtrlMEFResultat);
  // Shows the option the engine already holds. setChecked does not send clicked, so the option is
  // not written again, and the choice to correct first is never the one proposed.
  const bool ignorer = ImportExport && ImportExport->IgnorerCoursNonConformes;
  (ignorer ? RadioButtonCtrlMEFIgnore : RadioButtonCtrlMEFExport)->setChecked(true);
}

void TFicheSTSWEBAssistantExport::EntreeCtrlGroupe() {
  CacherBoutons();
  // The page before may have left this button bound to the extraction of courses; here it has to
  // close the window again.
  actionFermer_ = nullptr;
  BtnFermer->SetCaption(Traduire("FicSTSWEBAssistantExportInterrompre"));
  Reinitialiser(LabelCtrlGroupeJauge, {JaugeCtrlGroupe}, PanelCtrlGroupeResultat);
}

// Compares, for each group that changes, the name and head count in the base with those shown for
// the sending. The group page has already filled Correspondances through CodeGroupeSTS, which is
// where the names sent come from.
void TFicheSTSWEBAssistantExport::EntreeCorrectionGroupe() {
  BtnFermer->show();
  Suivant(Traduire("FicSTSWEBAssistantExportSuivant"), [this] { BtnSuivantClick(); });
  PlacerBoutons();
  const bool corriger = ImportExport && ImportExport->CorrigerGroupes;
  (corriger ? RadioCorrectionGroupeOui : RadioCorrectionGroupeNon)->setChecked(true);
  // Cells are stored in one flat list, four to a row: name and head count in the base, then name
  // and head count sent. The first eight are the two heading rows, with an empty second cell in
  // each title pair.
  CellulesCorrection.clear();
  CellulesCorrection.insert(
      CellulesCorrection.end(),
      {Traduire("FicEtGepNomsGroupesDeZem"), "", Traduire("FicEtGepNomsRenvoyesDans") + " SCONET",
       "", "Nom", "Eff.", "Nom", "Eff."});
  if (ImportExport) {
    // Reading a head count needs the group to be current; the guard puts the table back on its
    // former record at the end of the block.
    TGardePosition garde(WinGroupe::Unite());
    for (const auto& [groupe, nomEnvoye] : ImportExport->Correspondances) {
      // A correspondence may name a group that is not in the base; it is passed over before its
      // record is read.
      if (!WinGroupe::ExisteGroupe(groupe) || !WinGroupe::AllerAuGroupe(groupe)) continue;
      const TGroupe g = *WinGroupe::Unite().Tampon();
      const std::uint32_t effectif =
          WinEffectif::EffectifRessourceCourante(TGenreRessource::Groupe);
      // A group tied to a named GEP group is sent under that name, so its name is not counted as a
      // change.
      const bool nomGEP = g.GroupeGEP != 0 && WinGroupeGEP::ExisteGroupeGEP(g.GroupeGEP) &&
                          !WinGroupeGEP::Unite().Vue()[g.GroupeGEP].Nom.str().empty();
      // A group is left out when its name does not change and it has fewer than 100 pupils. With
      // the same name, 24 pupils give no row, while 120 give one showing 120 on the left and 99 on
      // the right.
      if ((nomGEP || Majuscules(g.Nom.str()) == Majuscules(nomEnvoye)) && effectif < 100) continue;
      CellulesCorrection.insert(CellulesCorrection.end(),
                                {g.Nom.str(), std::to_string(effectif), nomEnvoye,
                                 effectif < 100 ? std::to_string(effectif) : std::string("99")});
    }
  }
  TXeSkinListe& l = *ListeCorrectionGroupe;
  // The columns are made on each entry, so the old ones go first or a second visit would show
  // eight.
  l.SupprimerColonnes();
  struct TColonne {
    const char* Nom;
    int Largeur;
  };
  static constexpr TColonne colonnes[] = {
      {"Nom", 155}, {"Eff", 30}, {"NomSTS", 155}, {"EffSTS", 30}};
  for (int k = 0; k < 4; ++k) {
    // The rank k is captured by value, as each column keeps its own copy of this function after
    // the loop has ended.
    const auto dessiner = [this, k](TZemCustomList& liste, int, int ligne, TListZemDrawState,
                                    const QRect& r) {
      const std::size_t cellule = static_cast<std::size_t>(ligne) * 4 + static_cast<std::size_t>(k);
      TCanevas& c = liste.Canvas();
      if (ligne == 0) {
        // Each title spans its pair of columns.
        const int premiere = k < 2 ? 0 : 2;
        const QRect debut = ListeCorrectionGroupe->RectangleCellule(premiere, 0);
        const QRect fin = ListeCorrectionGroupe->RectangleCellule(premiere + 1, 0);
        const QRect zone(debut.left(), r.top(), fin.right() - debut.left() + 1, r.height());
        c.EcrireTexteCelluleSansFond(
            zone, 2, 2, CellulesCorrection[static_cast<std::size_t>(premiere)], DT_CENTER);
        return;
      }
      // The list may ask for a row beyond the cells; nothing is drawn then. Odd columns hold the
      // head counts, set to the right.
      if (cellule < CellulesCorrection.size())
        c.EcrireTexteCelluleSansFond(r, 2, 2, CellulesCorrection[cellule],
                                     k % 2 == 1 ? DT_RIGHT : DT_LEFT);
    };
    l.AjouterColonne(colonnes[k].Nom, colonnes[k].Largeur, dessiner, nullptr, dessiner, nullptr,
                     std::string());
  }
  l.SetFixedRows(2);
  // The two heading rows are counted apart: three groups make 8 + 12 = 20 cells, five rows, and so
  // 3 rows of data. Without any group it gives 0.
  l.InitialiserLignes(static_cast<int>(CellulesCorrection.size() / 4) - 2, 2, 0);
  l.setMinimumWidth(l.LargeurNecessaire());
  l.Invalider();
}

void TFicheSTSWEBAssistantExport::EntreeCtrlContrat() {
  CacherBoutons();
  Reinitialiser(LabelCtrlContratJauge, {JaugeCtrlContrat}, PanelCtrlContratResultat);
}

void TFicheSTSWEBAssistantExport::EntreeChoixFichier() {
  BtnFermer->SetCaption(Traduire("FicSTSWEBAssistantExportFermer"));
  actionFermer_ = nullptr;
  BtnFermer->show();
  // The button only moves to the next page; the file is written there, by ControleEcriture, which
  // runs on arrival.
  Suivant(Traduire("FicSTSWEBAssistantExportEcrireXML"), [this] { BtnSuivantClick(); });
  PlacerBoutons();
  // The default name is set on each entry and replaces a path chosen earlier.
  if (ImportExport) NomFichier = ExportSTSWeb::NomFichierParDefaut(*ImportExport);
  EditChoixFichierFilePath->SetText(NomFichier);
}

void TFicheSTSWEBAssistantExport::EntreeEcritureFichier() {
  CacherBoutons();
  PanelEcritureFichierResultat->hide();
  // Set on entry because the writing starts right after, inside the same call, and replaces this
  // text with its result.
  LabelEcritureFichier01->setText(VersQString(Traduire("FicSTSWEBAssistantExportTraitement")));
}

// ---- Checks ---------------------------------------------------------------------

bool TFicheSTSWEBAssistantExport::ControleAnneeRNE() {
  // Without an engine nothing can be checked: false keeps the wizard on this page. The other
  // checks follow the same rule.
  if (!ImportExport) return false;
  std::string message;
  // The message is not shown, since the page gives both years and both numbers itself with the
  // wrong one in red.
  if (ExportSTSWeb::VerifierDonneesSTS(*ImportExport, message)) return true;
  // The wizard cannot go past this page: the user closes it or goes to the settings with one of
  // the two change buttons.
  BtnSuivant->hide();
  actionFermer_ = nullptr;
  BtnFermer->show();
  // Null when the establishment has no record; the year then counts as 0 and the numbers as empty.
  const TEtablissement* e = WinEtablissement::Unite().Vue().Si(Etablissement);
  const int anneeSTS = e ? static_cast<int>(e->AnneeScolaireSTS) : 0;
  const int annee = AnneeDeLaBase();
  LabeCtrlAnneeZEM->setText(VersQString(TraduireFormat("FicSTSWEBAssistantExportAnneeZEM", annee)));
  LabeCtrlAnneeSTS->setText(
      VersQString(TraduireFormat("FicSTSWEBAssistantExportAnneeSTS", anneeSTS)));
  // A year of 0 means that none came from STS-Web and is no error. A base in 2024 with STS-Web
  // data of 2023 turns red and enables the change; with 0 the label stays in its normal colour and
  // the STS-Web line is hidden.
  const bool anneeFausse = anneeSTS != 0 && anneeSTS != annee;
  Rouge(LabeCtrlAnneeZEM, anneeFausse);
  BtnChangerAnneeScolaire->setEnabled(anneeFausse);
  LabeCtrlAnneeSTS->setHidden(!anneeFausse && anneeSTS == 0);
  const std::string rne = e ? e->NumeroRNE.str() : std::string();
  const std::string rneSTS = e ? e->NumeroRNESTS.str() : std::string();
  LabeCtrlRNEZEM->setText(VersQString(TraduireFormat("FicSTSWEBAssistantExportRNEZEM", rne)));
  LabeCtrlRNESTS->setText(VersQString(TraduireFormat("FicSTSWEBAssistantExportRNESTS", rneSTS)));
  // The base's number must have exactly 8 characters and match the one from STS-Web apart from the
  // case. When STS-Web gave none, the length alone decides.
  const bool rneJuste =
      rne.size() == 8 && (rneSTS.empty() || Majuscules(rne) == Majuscules(rneSTS));
  Rouge(LabeCtrlRNEZEM, !rneJuste);
  BtnChangerRNE->setEnabled(!rneJuste);
  // Hidden when there is nothing to compare: the base's number has the wrong length and STS-Web
  // gave none.
  LabeCtrlRNESTS->setHidden(rne.size() != 8 && rneSTS.empty());
  PlacerBoutons();
  return false;
}

bool TFicheSTSWEBAssistantExport::ControleCours() {
  if (!ImportExport) return false;
  TImportExport& ie = *ImportExport;
  // Done once, when the year and the number have passed and before the first course is judged.
  ExportSTSWeb::PreparerExportBase(ie);
  CoursNonConformes.clear();
  // Lets the page just shown appear before the walk, during which only the gauge is painted.
  Noyau::TraiterMessages();
  auto& u = WinCours::Unite();
  const std::vector<std::uint32_t> cours = Numeros(u);
  {
    TGardePosition garde(u);
    std::size_t n = 0;
    for (const std::uint32_t c : cours) {
      // EtatExportCours judges the current course, so the course is made current first, and a
      // record that cannot be reached is not judged. Only the answer 1 counts as a course that
      // cannot be transferred.
      if (u.AllerA(c) && ExportSTSWeb::EtatExportCours(ie, true) == 1)
        CoursNonConformes.push_back(c);
      Progression(JaugeCtrlCours, ++n, cours.size());
    }
  }
  // Nothing to show: true sends AllerALaPage to the next page, and the result panel stays hidden.
  if (CoursNonConformes.empty()) return true;
  Terminer(LabelCtrlCoursJauge, {JaugeCtrlCours}, PanelCtrlCoursResultat);
  LabelCtrlCoursResultat->setText(VersQString(TraduireFormat(
      "FicSTSWEBAssistantExportCoursResultat", static_cast<int>(CoursNonConformes.size()))));
  BoutonsEchec(Traduire("FicSTSWEBAssistantExportExtraireCours"), [this] { ExtraireCours(); });
  return false;
}

bool TFicheSTSWEBAssistantExport::ControleDate() {
  if (!ImportExport) return false;
  const bool valides = ExportSTSWeb::MatieresSTSValides(*ImportExport);
  const TEtablissement* e = WinEtablissement::Unite().Vue().Si(Etablissement);
  const TDateTime date = e ? e->DateFichiersGEP : 0;
  const std::string court = Regional().FormatDateCourt;
  // Compared as short date texts, so the hour does not matter: data loaded this morning still
  // count as today's in the evening. Without an establishment record the date is 0, which differs
  // from today's, and the page shows.
  if (valides && FormatDateTime(court, date) == FormatDateTime(court, Date())) return true;
  LabelCtrlDate02->setText(VersQString(FormatDateTime("dd mmmm yyyy", date)));
  LabelCtrlDate15->setHidden(valides);
  BtnFermer->SetCaption(Traduire("FicSTSWEBAssistantExportInterrompre"));
  actionFermer_ = nullptr;
  BtnFermer->show();
  if (valides) {
    // Old but correct data only warn.
    Suivant(Traduire("FicSTSWEBAssistantExportSuivantSimple"), [this] { BtnSuivantClick(); });
  } else {
    // Invalid data stop the wizard here, and clearing the action makes sure that the one bound by
    // an earlier page cannot run.
    BtnSuivant->hide();
    actionSuivant_ = nullptr;
  }
  PlacerBoutons();
  return false;
}

bool TFicheSTSWEBAssistantExport::ControleConformite() {
  if (!ImportExport) return false;
  TImportExport& ie = *ImportExport;
  // The lists are shared with the later checks and with ExtraireNonConformes, so each check
  // empties those it fills.
  MatieresNonConformes.clear();
  ProfesseursNonConformes.clear();
  ClassesNonConformes.clear();
  const auto compte = [](QLabel* l, std::size_t n) {
    l->setText(QString::number(static_cast<qulonglong>(n)));
  };
  {
    auto& u = WinMatiere::Unite();
    TGardePosition garde(u);
    // The default record is not a real subject; it is passed over here and is also taken off the
    // maximum shown on entry.
    const std::uint32_t defaut = UniteTable::NumeroParDefautDe("MATIERE");
    const std::vector<std::uint32_t> numeros = Numeros(u);
    std::size_t n = 0;
    for (const std::uint32_t m : numeros) {
      std::uint32_t matiereSTS = 0;
      // The order matters: the default record is set aside, the subject is made current, and only
      // then is MatiereConforme asked about it. The teachers and the classes below go the same
      // way.
      if (m != defaut && u.AllerA(m) && !ExportSTSWeb::MatiereConforme(ie, matiereSTS))
        MatieresNonConformes.push_back(m);
      Progression(JaugeCtrlMatieres, ++n, numeros.size());
      compte(LabelCtrlConformiteNbMatieres, MatieresNonConformes.size());
    }
  }
  {
    auto& u = WinProfesseur::Unite();
    TGardePosition garde(u);
    const std::uint32_t defaut = WinProfesseur::NumeroProfesseurParDefaut();
    // The undesignated teacher stands for a post without a person and has no correspondent to look
    // for, so he is passed over like the default record.
    const std::uint32_t nonDesigne = WinProfesseur::NumeroProfesseurNonDesigne();
    const std::vector<std::uint32_t> numeros = Numeros(u);
    std::size_t n = 0;
    for (const std::uint32_t p : numeros) {
      std::uint32_t professeurSTS = 0;
      if (p != defaut && p != nonDesigne && u.AllerA(p) &&
          !ExportSTSWeb::ProfesseurConforme(ie, true, professeurSTS))
        ProfesseursNonConformes.push_back(p);
      Progression(JaugeCtrlProfesseurs, ++n, numeros.size());
      compte(LabelCtrlConformiteNbProfesseurs, ProfesseursNonConformes.size());
    }
  }
  {
    auto& u = WinClasse::Unite();
    TGardePosition garde(u);
    const std::uint32_t defaut = UniteTable::NumeroParDefautDe("CLASSE");
    const std::vector<std::uint32_t> numeros = Numeros(u);
    std::size_t n = 0;
    for (const std::uint32_t k : numeros) {
      std::uint32_t divisionSTS = 0;
      if (k != defaut && u.AllerA(k) && !ExportSTSWeb::ClasseConforme(ie, true, divisionSTS))
        ClassesNonConformes.push_back(k);
      Progression(JaugeCtrlClasses, ++n, numeros.size());
      compte(LabelCtrlConformiteNbClasses, ClassesNonConformes.size());
    }
  }
  // One wrong record in any of the three tables is enough to keep the page, and a single button
  // then extracts all three lists.
  if (MatieresNonConformes.empty() && ProfesseursNonConformes.empty() &&
      ClassesNonConformes.empty())
    return true;
  Terminer(LabelCtrlConformiteJauge, {JaugeCtrlMatieres, JaugeCtrlProfesseurs, JaugeCtrlClasses},
           PanelCtrlConformiteResultat);
  BoutonsEchec(Traduire("FicSTSWEBAssistantExportExtraireDonnees"),
               [this] { ExtraireNonConformes(); });
  return false;
}

bool TFicheSTSWEBAssistantExport::ControleARE() {
  if (!ImportExport) return false;
  TImportExport& ie = *ImportExport;
  // Reuses the list of the conformity check. That check had to find nothing for the wizard to get
  // here, so the subject and class lists are empty and the extraction opens on the teachers.
  ProfesseursNonConformes.clear();
  auto& u = WinProfesseur::Unite();
  const std::uint32_t defaut = WinProfesseur::NumeroProfesseurParDefaut();
  const std::uint32_t nonDesigne = WinProfesseur::NumeroProfesseurNonDesigne();
  const std::vector<std::uint32_t> numeros = Numeros(u);
  {
    TGardePosition garde(u);
    std::size_t n = 0;
    for (const std::uint32_t p : numeros) {
      if (p != defaut && p != nonDesigne) {
        bool faux = false;
        WinRelationProfAHE::ParcourirAHEDeProfesseur(p, [&] {
          const TRelationProfAHE& l = *WinRelationProfAHE::Unite().Tampon();
          const TAHE* a = WinAHE::Unite().Vue().Si(l.AHE);
          // A line is wrong when it has hours, its AHE is of the establishment genre, and that AHE
          // either did not come from GEP or has no code. A line with a duration of 0 or with an
          // unknown AHE is not counted.
          if (l.DureeAHE > 0 && a && a->Genre == WinAHE::GenreEtablissement &&
              (!a->DepuisGEP || a->Code.str().empty()))
            faux = true;
          // Stops at the first wrong line, so a teacher is listed once however many he has.
          return faux;
        });
        if (faux) {
          ProfesseursNonConformes.push_back(p);
          ie.MarquerControle(5);
        }
      }
      Progression(JaugeCtrlARE, ++n, numeros.size());
    }
  }
  if (ProfesseursNonConformes.empty()) return true;
  Terminer(LabelCtrlAREJauge, {JaugeCtrlARE}, PanelCtrlAREResultat);
  LabelCtrlAREResultat->setText(VersQString(TraduireFormat(
      "FicSTSWEBAssistantExportAREResultat", static_cast<int>(ProfesseursNonConformes.size()))));
  // Makes the extraction open the teachers of the ZEM group of lists and not those of GEP, its
  // choice when this is left empty.
  GroupeExtraction = "ZEM";
  BoutonsEchec(Traduire("FicSTSWEBAssistantExportExtraireProfesseurs"),
               [this] { ExtraireNonConformes(); });
  return false;
}

bool TFicheSTSWEBAssistantExport::ControleMEF() {
  if (!ImportExport) return false;
  TImportExport& ie = *ImportExport;
  // Takes the place of the courses of the second step in the same list, so ExtraireCours serves
  // both pages.
  CoursNonConformes.clear();
  auto& u = WinCours::Unite();
  const std::vector<std::uint32_t> cours = Numeros(u);
  {
    TGardePosition garde(u);
    std::size_t n = 0;
    for (const std::uint32_t c : cours) {
      if (u.AllerA(c) && ExportSTSWeb::CoursNonConformeMEF(ie)) CoursNonConformes.push_back(c);
      Progression(JaugeCtrlMEF, ++n, cours.size());
    }
  }
  if (CoursNonConformes.empty()) return true;
  Terminer(LabelCtrlMEFJauge, {JaugeCtrlMEF}, PanelCtrlMEFResultat);
  LabelCtrlMEFResultat->setText(VersQString(TraduireFormat(
      "FicSTSWEBAssistantExportMEFResultat", static_cast<int>(CoursNonConformes.size()))));
  // The buttons are the other way round from the blocking checks: this one extracts the courses,
  // and Suivant goes on with the export as the radio buttons say.
  BtnFermer->SetCaption(Traduire("FicSTSWEBAssistantExportExtraireCoursMEF"));
  actionFermer_ = [this] { ExtraireCours(); };
  BtnFermer->show();
  Suivant(Traduire("FicSTSWEBAssistantExportSuivantSimple"), [this] { BtnSuivantClick(); });
  // Has to come after the call to Suivant, which always enables the button.
  BtnSuivant->setEnabled(!RadioButtonCtrlMEFCorriger->isChecked());
  PlacerBoutons();
  return false;
}

bool TFicheSTSWEBAssistantExport::ControleGroupe() {
  if (!ImportExport) return false;
  TImportExport& ie = *ImportExport;
  auto& u = WinGroupe::Unite();
  const std::vector<std::uint32_t> groupes = Numeros(u);
  // Only a count is kept; the page that lists the groups rebuilds its rows from Correspondances,
  // filled by the calls below.
  std::size_t modifies = 0;
  {
    TGardePosition garde(u);
    std::size_t n = 0;
    for (const std::uint32_t g : groupes) {
      if (WinGroupe::AllerAuGroupe(g)) {
        std::uint32_t groupeSTS = 0;
        PErreurStatut statut;
        // A group left without a code counts as changed: the writing says why.
        const bool inchange = ExportSTSWeb::CodeGroupeSTS(ie, true, groupeSTS, statut);
        // A group of 100 pupils or more counts as changed even under the same name, with the same
        // limit as in the list of EntreeCorrectionGroupe.
        if (!inchange || WinEffectif::EffectifRessourceCourante(TGenreRessource::Groupe) >= 100)
          ++modifies;
      }
      Progression(JaugeCtrlGroupe, ++n, groupes.size());
    }
  }
  if (modifies == 0) return true;
  BtnFermer->SetCaption(Traduire("FicSTSWEBAssistantExportFermerSimple"));
  actionFermer_ = nullptr;
  BtnFermer->show();
  // Changed names do not block the export: the user may go on at once or look at the list first.
  Suivant(Traduire("FicSTSWEBAssistantExportSuivantSimple"), [this] { BtnSuivantClick(); });
  Terminer(LabelCtrlGroupeJauge, {JaugeCtrlGroupe}, PanelCtrlGroupeResultat);
  LabelCtrlGroupe05->setText(VersQString(
      TraduireFormat("FicSTSWEBAssistantExportGroupesModifies", static_cast<int>(modifies))));
  PlacerBoutons();
  return false;
}

bool TFicheSTSWEBAssistantExport::ControleContrat() {
  if (!ImportExport) return false;
  TImportExport& ie = *ImportExport;
  GroupesNonConformes.clear();
  auto& u = WinGroupe::Unite();
  const std::uint32_t defaut = UniteTable::NumeroParDefautDe("GROUPE");
  const std::vector<std::uint32_t> groupes = Numeros(u);
  {
    TGardePosition garde(u);
    std::size_t n = 0;
    for (const std::uint32_t g : groupes) {
      // The default group is left out, then the group is made current, since the contract check
      // reads the current one.
      if (g != defaut && WinGroupe::AllerAuGroupe(g) &&
          ExportSTSWeb::ContratGroupeNonConforme(ie, true))
        GroupesNonConformes.push_back(g);
      Progression(JaugeCtrlContrat, ++n, groupes.size());
    }
  }
  if (GroupesNonConformes.empty()) return true;
  Terminer(LabelCtrlContratJauge, {JaugeCtrlContrat}, PanelCtrlContratResultat);
  PanelCtrlContratResultat01->setText(VersQString(TraduireFormat(
      "FicSTSWEBAssistantExportContratResultat", static_cast<int>(GroupesNonConformes.size()))));
  BoutonsEchec(Traduire("FicSTSWEBAssistantExportExtraireGroupes"),
               [this] { ExtraireNonConformes(); });
  return false;
}

bool TFicheSTSWEBAssistantExport::ControleEcriture() {
  if (!ImportExport) return false;
  TImportExport& ie = *ImportExport;
  // The writing is done as the check of the last page, once the earlier pages have put their
  // options in the engine and the file name is chosen.
  PErreurStatut statut = ExportSTSWeb::ExporterFichier(ie, NomFichier);
  // The same button ends the wizard whether the writing worked or not; CacherBoutons has already
  // taken Suivant away.
  BtnFermer->SetCaption(Traduire("FicSTSWEBAssistantExportTerminer"));
  actionFermer_ = nullptr;
  BtnFermer->show();
  PlacerBoutons();
  // On failure the result panel stays hidden, so no file name or remark is shown under the
  // message.
  if (statut) {
    LabelEcritureFichier01->setText(VersQString(Traduire("FicSTSWEBAssistantExportEchec")));
    return false;
  }
  PanelEcritureFichierResultat->show();
  LabelEcritureFichier01->setText(VersQString(Traduire("FicSTSWEBAssistantExportTermine")));
  EditEcritureFichier->SetText(NomFichier);
  RemplirMemoResultats();
  // The page has no bit 2, so true does not move the wizard and the result stays on screen.
  return true;
}

// Turns the marks left in the engine into remarks, so it must be called after the checks and the
// writing have set them.
void TFicheSTSWEBAssistantExport::RemplirMemoResultats() {
  if (!ImportExport) return;
  const TImportExport& ie = *ImportExport;
  // Read for the exported establishment; it only chooses between the two wordings of the class and
  // teacher remarks.
  const bool sensible = WinEtablissement::SensibleEtablissement(Etablissement) != 0;
  std::vector<std::string> lignes;
  if (ie.ControleMarque(4))
    lignes.push_back(
        TraduireFormat("FicSTSWEBAssistantExportPonderationNulle", ie.NombreCoursIgnores));
  if (ie.ControleMarque(3)) lignes.push_back(Traduire("ExportSTSWebAvertissementARENegatifs"));
  if (ie.ControleMarque(6))
    lignes.push_back(
        Traduire(sensible ? "ExportSTSWebClasseSensible" : "ExportSTSWebClasseNonSensible"));
  if (ie.ControleMarque(7))
    lignes.push_back(Traduire(sensible ? "ExportSTSWebProfesseurSensible"
                                       : "ExportSTSWebProfesseurNonSensible"));
  MemoResultatInfos->clear();
  for (const std::string& l : lignes) MemoResultatInfos->appendPlainText(VersQString(l));
  // The box is hidden when no mark gave a line, so an export without remarks shows no empty frame.
  MemoResultatInfos->setHidden(lignes.empty());
}

// ---- Extractions ----------------------------------------------------------------

void TFicheSTSWEBAssistantExport::ExtraireCours() {
  // When the base has several periods and only part of the year is selected, the display is first
  // widened to the whole year, so the extracted courses are not sought in a narrower domain. With
  // a single period nothing is changed.
  if (WinPeriode::Unite().Nombre() > 1 &&
      !(WinDomaine::SemainesSelectionnees == WinDomaine::AnneeComplete)) {
    WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
    WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
    WinAffDomaine::ChangerDomaineAffichage();
    UniteTable::SignalerBaseModifiee();
  }
  // A sorted copy, as the binary search below needs order and the courses were listed in record
  // order.
  std::vector<std::uint32_t> tries = CoursNonConformes;
  std::sort(tries.begin(), tries.end());
  auto& u = WinCours::Unite();
  const std::vector<std::uint32_t> cours = Numeros(u);
  {
    TGardePosition garde(u);
    for (const std::uint32_t c : cours) {
      if (!u.AllerA(c)) continue;
      const TCours& k = *u.Tampon();
      // Only teaching courses that are not child courses have their extraction set; the other
      // records keep theirs.
      if (k.StatutCours != WinCours::Enseignement || k.Parente == WinCours::CoursFils) continue;
      // Sets false as well as true, so the new extraction replaces the old one and is not added to
      // it.
      WinExtra::DefinirExtractionCours(std::binary_search(tries.begin(), tries.end(), c));
    }
  }
  SetModalResult(mrOk);
  GroupeAffiche = "ZEM";
  OngletAffiche = "COURS";
  // The course list takes the new extraction into account; shown when the
  // display is not a course list already.
  constexpr std::uint32_t ListeDesCours = 7;
  // The list is refreshed even when it is not on screen; the display itself changes only if
  // another kind of list is shown.
  if (const auto& liste = WinAffichage::InfosListe(ListeDesCours).Liste) liste->Actualiser(1);
  if (TApplicationZem* a = Application();
      a && a->GroupesDeTravail() && WinAffichage::GenreListeCourante() != ListeDesCours)
    a->AfficherAffichage("ZEM", "COURS", 0, "LISTE");
}

void TFicheSTSWEBAssistantExport::ExtraireNonConformes() {
  const auto appliquer = [](TUniteTable& table, const std::vector<std::uint32_t>& liste,
                            const std::function<void(bool)>& definir) {
    // An empty list is not applied, so a table in which nothing is wrong keeps the extraction it
    // had.
    if (!liste.empty()) WinExtra::AppliquerAppartenance(table, liste, definir, true);
  };
  appliquer(WinMatiere::Unite(), MatieresNonConformes,
            [](bool v) { WinExtra::DefinirMatiereExtraite(v); });
  appliquer(WinProfesseur::Unite(), ProfesseursNonConformes, [](bool v) {
    WinExtra::DefinirExtractionRessourceCourante(TGenreRessource::Professeur, v);
  });
  appliquer(WinClasse::Unite(), ClassesNonConformes, [](bool v) {
    WinExtra::DefinirExtractionRessourceCourante(TGenreRessource::Classe, v);
  });
  appliquer(WinGroupe::Unite(), GroupesNonConformes, [](bool v) {
    WinExtra::DefinirExtractionRessourceCourante(TGenreRessource::Groupe, v);
  });
  std::string groupe = GroupeExtraction.empty() ? std::string("GEP") : GroupeExtraction;
  std::string onglet;
  // The tab is that of the first list with something in it. With no subject, 3 teachers and 2
  // classes, the teachers are opened while the classes are extracted too. When all three are empty
  // the call comes from the contract page, and the groups are shown in the ZEM lists.
  if (!MatieresNonConformes.empty())
    onglet = "MAT";
  else if (!ProfesseursNonConformes.empty())
    onglet = "PROF";
  else if (!ClassesNonConformes.empty())
    onglet = "CLA";
  else {
    groupe = "ZEM";
    onglet = "GROUPE";
  }
  GroupeAffiche = groupe;
  OngletAffiche = onglet;
  if (TApplicationZem* a = Application(); a && a->GroupesDeTravail()) {
    // With several establishments, the GEP lists must be told which one to show before they are
    // displayed.
    if (groupe == "GEP" && WinEtablissement::EstMultiEtablissement())
      if (auto* gep = dynamic_cast<TGroupeDeTravailGEP*>(
              a->GroupesDeTravail()->GroupeDeTravailParNom("GEP")))
        gep->EtablissementGEP = Etablissement;
    a->AfficherAffichage(groupe, onglet, 1, "");
  }
  SetModalResult(mrOk);
}

// ---- The run's wizard and the menu's command --------------------------------------

namespace FicSTSWEBAssistantExport {

void Executer(TImportExport& importExport) {
  // Filled by CreerFicheHabillee when there is an application, otherwise by the plain constructor;
  // the pointer below owns the window in both cases.
  TFicheSTSWEBAssistantExport* fiche = nullptr;
  if (TApplicationZem* a = Application())
    a->CreerFicheHabillee(fiche, 1);
  else
    fiche = new TFicheSTSWEBAssistantExport();
  std::unique_ptr<TFicheSTSWEBAssistantExport> garde(fiche);
  // Both must be set before ShowModal: the first check runs when the window shows, and without an
  // engine it would stop there.
  fiche->ImportExport = &importExport;
  fiche->Etablissement = importExport.Etablissement;
  fiche->ShowModal();
  // Copied because the strings belong to the window, which is destroyed on the next line so that
  // the settings do not open above it.
  const std::string groupe = fiche->GroupeParametres, onglet = fiche->OngletParametres;
  garde.reset();
  // Empty unless one of the two change buttons closed the wizard.
  if (!groupe.empty()) FicParametre::AfficherParametres(false, groupe, onglet);
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  // The engine reaches the wizard through this pointer, and the menu's command below only starts a
  // run with its mode, so the window is opened by the run and not by the menu.
  ExportSTSWeb::Services.Assistant = &Executer;
  WinCommandesMenus::DefinirOperation(
      "TFicheSTSWEBAssistantExport.Executer", [](std::int32_t mode) {
        FicExportSTSWeb::Exporter(static_cast<std::uint8_t>(mode), WinCommandesMenus::TagEnCours());
      });
}

// Takes back the pointer and the command, so neither the engine nor the menu can call the wizard
// after the module is closed.
void Finaliser() {
  ExportSTSWeb::Services.Assistant = nullptr;
  WinCommandesMenus::DefinirOperation("TFicheSTSWEBAssistantExport.Executer", {});
}

}  // namespace FicSTSWEBAssistantExport
}  // namespace zem
