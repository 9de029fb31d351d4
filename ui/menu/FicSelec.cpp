/*
 * Runs one pop-up list that many screens borrow to choose resources or plain names, with filter
 * panels around the list. A caller takes Fiche, calls Preparer to fill the model, sets its columns
 * and captions, then calls Afficher, which sizes and shows the window and handles events until a
 * modal result is set. Filter clicks write into the model's settings and call Rafraichir, which
 * fills and lists again. Focus tracking cancels the pop-up when another window of the program
 * takes over. Initialiser installs the services through which other screens reach it.
 */
#include "ui/menu/FicSelec.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "calendar/ecrans/FicParametre.h"
#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinEtablissement.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/controls/VclFanto.h"
#include "ui/controls/graphpan.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/groups/FicAffPermanenceEleve.h"
#include "ui/lists/FicLstEdition.h"
#include "ui/lists/WinLstEdition.h"
#include "ui/menu/FicMenus.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {

namespace {

using Traduction::Traduire;
using namespace WinSelec;

// FicSelecCreerClasse and FicSelecNomGEP carry a %s that Disposer fills with the name of the
// national system, so a changed text has to keep it.
const Traduction::TTexte TextesFicSelec[] = {
    {"FicSelecTitre", "Sélectionner"},
    {"FicSelecBtnAnnuler", "Annuler"},
    {"FicSelecBtnValider", "Valider"},
    {"FicSelecPanelNouveau", "Nouveau"},
    {"FicSelecSelectionCours", "Recherche des ressources libres..."},
    {"FicSelecUniquementExtraites", "Uniquement les extraites"},
    {"FicSelecUniquementExtraits", "Uniquement les extraits"},
    {"FicSelecConformesSTSWEB", "Conformes à SCONET"},
    {"FicSelecPonderationsConformes", "Pondérations conformes"},
    {"FicSelecPonderationsNonConformes", "Pondérations non conformes"},
    {"FicSelecConformesCoEnseignement", "Conformes au coenseignement"},
    {"FicSelecModalitesConformes", "Modalités conformes"},
    {"FicSelecModalitesNonConformes", "Modalités non conformes"},
    {"FicSelecCorrespondance", "Mettre en correspondance"},
    {"FicSelecCreerClasse", "Créer la classe %s dans ZEM"},
    {"FicSelecAucuneCorrespondance", "Ignorer la classe GEP"},
    {"FicSelecClassesSansCorrespondance", "Uniquement les classes ZEM sans correspondance"},
    {"FicSelecNomGEP", "Conserver le nom %s"},
    {"FicSelecNomZEM", "Conserver le nom ZEM"},
    {"FicSelecRBSansContraintes", "Uniquement les libres"},
    {"FicSelecRBAvecContraintes", "Avec les contraintes ci-dessous :"},
    {"FicSelecLegendeVoeux", "Voeux"},
    {"FicSelecLegendeIndisp", "Indisponibilité"},
    {"FicSelecLegendeIndispSouple", "Ind. optionnelle"},
    {"FicSelecLegendeMH", "Max. horaire dépassé"},
    {"FicSelecLegendeContrainteMatiere", "Contrainte matière"},
    {"FicSelecLegendePG", "Plages libres non garanties"},
    {"FicSelecLegendeS", "Sites distants"},
    {"FicSelecLegendeDJ", "Demi-journées de travail"},
    {"FicSelecLegendeDP", "Demi-pension"},
    {"FicSelecLegendePP", "Poids pédago."},
    {"FicSelecConformeMEFZem", "Conformes aux MEF"},
    {"FicSelecConformeMEFGEP", "Conformes aux MEF %s"},
    {"FicSelecClassesConformesMatiereDuCours", "Classes conformes à la matière du cours"},
    {"FicSelecClassesNonConformesMatiereDuCours", "Classes non conformes à la matière du cours"},
    {"FicSelecMatiereConformeClasseDuCours", "Matières conformes aux classes du cours"},
    {"FicSelecMatieresNonConformesClasseDuCours", "Matières non conformes aux classes du cours"},
    {"FicSelecAumoins1ClasseSansMEF", "Au moins une classe du cours n'a pas de MEF :"},
    {"FicSelecAumoins1ClasseSansMEF2", "la conformité ne peut être vérifiée"},
    {"FicSelecLibrePourTousCours", "Libre sur toute la période"},
    {"FicSelecLibreCertainsCours", "Partiellement libre sur la période"},
    {"FicSelecAffecterSimultanement", "Affecter simultanément"},
    {"FicSelecRBAffecterTout", "à tous les cours"},
    {"FicSelecRBAffecterSelection", "aux cours sélectionnés"},
    {"FicSelecLabelRemplacantLibre", "Pour le remplacement"},
    {"FicSelecCBTousLesProfs", "Tous les professeurs"},
    {"FicSelecCBRemplacantsLibres", "Les professeurs libres"},
    {"FicSelecLabelTitreRemplacant", "Parmi eux, ceux"},
    {"FicSelecCBAyantP1", "ayant cours l'heure précédente"},
    {"FicSelecCBAyantP2", "ayant cours l'heure suivante"},
    {"FicSelecCBAyantUnTrou", "ayant un trou à cette heure"},
    {"FicSelecCBPresent", "présents dans la journée"},
    {"FicSelecCBPresentDemiJournee", "présents dans la demi-journée"},
    {"FicSelecCBTenircompteMatiere", "Tenir compte de la matière"},
    {"FicSelecCBEquipePedagogique", "Tenir compte de l'équipe pédagogique"},
    {"FicSelecCoursCoEnseignement", "Cours de co-enseignement"},
    {"FicSelecHintCoEnseignement",
     "Un cours de co-enseignement réunit plusieurs professeurs sur les mêmes élèves"},
    {"FicSelecExportTAMREL",
     "Quand l'export est impossible, ZEM affiche les symboles en rouge. Un clic prolongé sur le "
     "i+ explique pourquoi. "},
    {"FicSelecMasquerChoixContraintes", "Masquer le choix des contraintes"},
    {"FicSelecAfficherChoixContraintes", "Afficher le choix des contraintes"},
    {"FicSelecMasquerLegendeRemplacant", "Masquer la légende"},
    {"FicSelecAfficherLegendeRemplacant", "Afficher la légende"},
    {"FicSelecPeriodeSemaine", "Semaine"},
    {"FicSelecPeriodeMois", "Mois"},
    {"FicSelecPeriodeAnnee", "Année"},
};

// The caption key of each constraint box, by tag.
const char* CleDeLaCase(std::uint8_t tag) {
  // The tags are those of WinSelec's constraint cases. A tag without a case of its own gets the
  // last caption, so a new constraint box needs its line here or it will be shown under the wrong
  // name.
  switch (tag) {
    case 44:
      return "FicSelecLegendeIndisp";
    case 30:
      return "FicSelecLegendeIndispSouple";
    case 4:
      return "FicSelecLegendeMH";
    case 14:
      return "FicSelecLegendeContrainteMatiere";
    case 12:
      return "FicSelecLegendePG";
    case 37:
      return "FicSelecLegendeS";
    case 13:
      return "FicSelecLegendeDJ";
    case 40:
      return "FicSelecLegendeDP";
    default:
      return "FicSelecLegendePP";
  }
}

// The pop-up in use, borrowed and not owned. It can differ from the one FicheProgramme owns: a
// nested use puts its own window here for a time. Null until Fiche first creates a window, and
// again after Finaliser.
TFicheSelection*& InstanceVar() {
  static TFicheSelection* instance = nullptr;
  return instance;
}
// Owns the ordinary pop-up, which is kept from one use to the next, so whatever a caller changes
// on it has to be put back by Preparer or by the caller.
std::unique_ptr<TFicheSelection>& FicheProgramme() {
  static std::unique_ptr<TFicheSelection> fiche;
  return fiche;
}

std::string SystemeNational() { return FicMenus::NomSystemeNational(); }

// The new control belongs to its Qt parent, which deletes it. An empty text leaves the caption
// alone, for controls whose caption is set later, as CheckBoxExtrait's is in Preparer.
template <class T>
T* Creer(QWidget* parent, const char* nom, const std::string& texte = {}) {
  auto* c = new T(parent);
  c->setObjectName(VersQString(nom));
  if (!texte.empty()) c->SetCaption(texte);
  return c;
}

QWidget* Panneau(QWidget* parent, const char* nom) {
  auto* p = new QWidget(parent);
  p->setObjectName(VersQString(nom));
  return p;
}

QLabel* Libelle(QWidget* parent, const char* nom, const std::string& texte) {
  auto* l = new QLabel(VersQString(texte), parent);
  l->setObjectName(VersQString(nom));
  return l;
}

// A legend: a coloured square and its text.
void Legende(QWidget* parent, QLabel* texte, int x, int y, TColor couleur) {
  // The square is 10 pixels high beside a text of 17, so it is lowered by 3 to look centred; the
  // text starts at 14, which is the square's 10 and a gap of 4.
  auto* carre = new QLabel(parent);
  carre->setGeometry(x, y + 3, 10, 10);
  carre->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;")
                           .arg(VersQColor(couleur).name()));
  texte->setGeometry(x + 14, y, 320, 17);
}

// Places a widget and shows it or hides it (its Enabled following).
void Montrer(QWidget* w, bool visible, int x = -1, int y = -1, int l = -1, int h = -1) {
  // With the default x of -1 the geometry is left as it is. Disabling along with hiding keeps a
  // hidden panel's controls out of use.
  w->setVisible(visible);
  w->setEnabled(visible);
  if (x >= 0) w->setGeometry(x, y, l, h);
}

}  // namespace

// ---- Construction

TFicheSelection::TFicheSelection(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheSelection"));
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  SetXeSkinData(Habillage(1));
  SetCaption(Traduire("FicSelecTitre"));
  // Construire has to come first, since Disposer reads and moves the controls it creates.
  Construire();
  Disposer();
  // Back from another application to a window of the program other than
  // the pop-up (which stayed open meanwhile): that window cancels it.
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* fenetre) {
    // A null window means that no window of the program has the focus any more, which is the case
    // of a switch to another application and must not cancel the pop-up.
    if (fenetre) ActivationChangee();
  });
}

// The instance and the current model are cleared only when they are this window's own, so
// destroying one pop-up does not unregister another. Without the second test WinSelec could keep a
// pointer into a destroyed selection_.
TFicheSelection::~TFicheSelection() {
  if (InstanceVar() == this) InstanceVar() = nullptr;
  if (WinSelec::Courante() == &selection_) WinSelec::DefinirCourante(nullptr);
}

// Creates the controls once, in the order they are stacked. Most panels get no position here:
// Disposer shows, hides and places them at each layout from the kind of list and the settings. The
// click handlers follow one pattern, which is to store the choice in the model and then call
// Rafraichir.
void TFicheSelection::Construire() {
  QWidget* c = Client();
  PanelSTSWEB = Panneau(c, "PanelSTSWEB");
  CBoxSTSWEB = Creer<TXeSkinCheckBox>(PanelSTSWEB, "CBoxSTSWEB",
                                         Traduire("FicSelecConformesSTSWEB"));
  CBoxSTSWEB->setGeometry(4, 2, 220, 18);
  CBoxSTSWEB->OnClick = [this](TXeCustomCBRB& b) {
    // The setting means "show them all" while the box means "conforming ones only", hence the
    // negation: a ticked box stores 0. PanelModalite's box works the same way.
    selection_.Reglages()[OptionSTSTous] = !b.Checked();
    Rafraichir();
  };
  Legende(PanelSTSWEB, Libelle(PanelSTSWEB, "LabelSTSConforme", Traduire("FicSelecPonderationsConformes")), 6, 22, 0x00A000);
  Legende(PanelSTSWEB, Libelle(PanelSTSWEB, "LabelSTSNonConforme", Traduire("FicSelecPonderationsNonConformes")), 6, 40, clRed);

  PanelModalite = Panneau(c, "PanelModalite");
  CBConformeCoEnseignement = Creer<TXeSkinCheckBox>(
      PanelModalite, "CBConformeCoEnseignement", Traduire("FicSelecConformesCoEnseignement"));
  CBConformeCoEnseignement->setGeometry(4, 2, 220, 18);
  CBConformeCoEnseignement->OnClick = [this](TXeCustomCBRB& b) {
    selection_.Reglages()[OptionModaliteTous] = !b.Checked();
    Rafraichir();
  };
  Legende(PanelModalite, Libelle(PanelModalite, "LabelModaliteConforme", Traduire("FicSelecModalitesConformes")), 6, 22, 0x00A000);
  Legende(PanelModalite, Libelle(PanelModalite, "LabelModaliteNonConforme", Traduire("FicSelecModalitesNonConformes")), 6, 40, clRed);

  CheckBoxExtrait = Creer<TXeSkinCheckBox>(c, "CheckBoxExtrait");
  CheckBoxExtrait->OnClick = [this](TXeCustomCBRB& b) {
    selection_.Reglages()[OptionExtraits] = b.Checked();
    Rafraichir();
  };

  PanelCorrespondance1 = Panneau(c, "PanelCorrespondance1");
  RadioButtonCorrespondance = Creer<TXeSkinRadioButton>(PanelCorrespondance1, "RadioButtonCorrespondance");
  RadioButtonCreer = Creer<TXeSkinRadioButton>(PanelCorrespondance1, "RadioButtonCreer");
  RadioButtonIgnorer = Creer<TXeSkinRadioButton>(PanelCorrespondance1, "RadioButtonIgnorer");
  CBClassesZEMSansCorrespondance = Creer<TXeSkinCheckBox>(PanelCorrespondance1, "CBClassesZEMSansCorrespondance");
  // Rows 19 apart from 2: tops at 2, 21, 40 and 59, so the last one ends at 76, within the 78
  // pixels Disposer gives this panel. One more row would need a greater height there.
  int y = 2;
  for (QWidget* w : std::initializer_list<QWidget*>{RadioButtonCorrespondance, RadioButtonCreer,
                                                    RadioButtonIgnorer, CBClassesZEMSansCorrespondance}) {
    w->setGeometry(4, y, 300, 17);
    y += 19;
  }
  RadioButtonCorrespondance->SetCheckedSansNotification(true);
  CBClassesZEMSansCorrespondance->OnClick = [this](TXeCustomCBRB& b) {
    selection_.SansCorrespondance = b.Checked();
    Rafraichir();
  };

  ConstruireContraintes();

  PanelMEF = Panneau(c, "PanelMEF");
  CheckBoxMef = Creer<TXeSkinCheckBox>(PanelMEF, "CheckBoxMef");
  CheckBoxMef->setGeometry(4, 2, 240, 18);
  CheckBoxMef->OnClick = [this](TXeCustomCBRB& b) {
    selection_.ConformesMEF = b.Checked();
    Rafraichir();
  };
  LabelConformeMef = Libelle(PanelMEF, "LabelConformeMef", "");
  LabelNonConformeMef = Libelle(PanelMEF, "LabelNonConformeMef", "");
  Legende(PanelMEF, LabelConformeMef, 6, 22, 0x00A000);
  Legende(PanelMEF, LabelNonConformeMef, 6, 38, clRed);
  BtnTotalementLibre = Creer<TXeSkinRadioButton>(PanelMEF, "BtnTotalementLibre",
                                                   Traduire("FicSelecLibrePourTousCours"));
  BtnPartiellementLibre = Creer<TXeSkinRadioButton>(PanelMEF, "BtnPartiellementLibre",
                                                      Traduire("FicSelecLibreCertainsCours"));
  // The two radio buttons share one setting, 1 for free over the whole period and 0 for partly
  // free. Afficher reads it back to tick the right one.
  BtnTotalementLibre->OnClick = [this](TXeCustomCBRB&) {
    selection_.Reglages()[OptionToutePeriode] = 1;
    Rafraichir();
  };
  BtnPartiellementLibre->OnClick = [this](TXeCustomCBRB&) {
    selection_.Reglages()[OptionToutePeriode] = 0;
    Rafraichir();
  };

  PanelCheckBoxAffectation = Panneau(c, "PanelCheckBoxAffectation");
  LabelTitreAffectation = Libelle(PanelCheckBoxAffectation, "LabelTitreAffectation",
                                  Traduire("FicSelecAffecterSimultanement"));
  LabelTitreAffectation->setGeometry(4, 2, 200, 17);
  RBTout = Creer<TXeSkinRadioButton>(PanelCheckBoxAffectation, "RBTout",
                                        Traduire("FicSelecRBAffecterTout"));
  RBTout->setGeometry(12, 21, 200, 17);
  RBSelection = Creer<TXeSkinRadioButton>(PanelCheckBoxAffectation, "RBSelection",
                                             Traduire("FicSelecRBAffecterSelection"));
  RBSelection->setGeometry(12, 40, 200, 17);
  // The pair is stored in two settings, which these handlers keep opposite. Nothing is filled
  // again here, unlike the filters. The replacement panel writes to the same two settings for
  // other purposes.
  RBTout->OnClick = [this](TXeCustomCBRB&) {
    selection_.Reglages()[OptionTout] = 1;
    selection_.Reglages()[OptionSelection] = 0;
  };
  RBSelection->OnClick = [this](TXeCustomCBRB&) {
    selection_.Reglages()[OptionTout] = 0;
    selection_.Reglages()[OptionSelection] = 1;
  };

  ConstruireRemplacant();

  ListeSelection = new TXeSkinListe(c);
  ListeSelection->setObjectName(QStringLiteral("ListeSelection"));
  // Row 0 is the titles' row (the replacement period sits in it); the lines
  // are rows 1 to n.
  ListeSelection->SetFixedRows(1);
  ListeSelection->SetDefaultRowHeight(17);
  ListeSelection->SetZemOptions(TZemOptions{AvecModification});
  InitialiserListe();

  ComboPeriodeRemplacant = new TXebsSkinComboBox(c);
  ComboPeriodeRemplacant->setObjectName(QStringLiteral("ComboPeriodeRemplacant"));
  // The order matters: the index chosen in Preparer, 2, is the year because it is the third entry
  // here.
  for (const char* cle : {"FicSelecPeriodeSemaine", "FicSelecPeriodeMois", "FicSelecPeriodeAnnee"})
    ComboPeriodeRemplacant->AjouterElement(Traduire(cle));

  PanelCorrespondance2 = Panneau(c, "PanelCorrespondance2");
  RadioButtonNomGEP = Creer<TXeSkinRadioButton>(PanelCorrespondance2, "RadioButtonNomGEP");
  RadioButtonNomZEM = Creer<TXeSkinRadioButton>(PanelCorrespondance2, "RadioButtonNomZEM",
                                                   Traduire("FicSelecNomZEM"));
  RadioButtonNomGEP->setGeometry(4, 2, 240, 17);
  RadioButtonNomZEM->setGeometry(4, 21, 240, 17);
  RadioButtonNomGEP->SetCheckedSansNotification(true);

  PanelCoEnseignement = Panneau(c, "PanelCoEnseignement");
  CBCoursCoEnseignement = Creer<TXeSkinCheckBox>(PanelCoEnseignement, "CBCoursCoEnseignement",
                                                    Traduire("FicSelecCoursCoEnseignement"));
  CBCoursCoEnseignement->setGeometry(4, 1, 220, 18);
  CBCoursCoEnseignement->setToolTip(VersQString(Traduire("FicSelecHintCoEnseignement")));

  LabelExportTamrel = Libelle(c, "LabelExportTamrel", Traduire("FicSelecExportTAMREL"));
  LabelExportTamrel->setWordWrap(true);

  PanelBoutons = Panneau(c, "PanelBoutons");
  BoutonNouveau = Creer<TXebsSkinButton>(PanelBoutons, "BoutonNouveau",
                                             Traduire("FicSelecPanelNouveau"));
  BoutonAnnuler = Creer<TXebsSkinButton>(PanelBoutons, "BoutonAnnuler",
                                             Traduire("FicSelecBtnAnnuler"));
  BoutonValider = Creer<TXebsSkinButton>(PanelBoutons, "BoutonValider",
                                             Traduire("FicSelecBtnValider"));
  // The button sets its modal result itself, and the slots connected below only finish the job.
  // Nouveau gets no modal result, so pressing it does not by itself end Afficher's loop.
  BoutonAnnuler->ModalResult = mrCancel;
  BoutonValider->ModalResult = mrOk;
  // After the button has set the modal result.
  connect(BoutonValider, &QAbstractButton::clicked, this, [this] { BoutonValiderClick(); });
  connect(BoutonAnnuler, &QAbstractButton::clicked, this, [this] { BoutonAnnulerClick(); });
  connect(BoutonNouveau, &QAbstractButton::clicked, this, [this] { BoutonNouveauClick(); });
}

// Builds two panels: the choice between free resources and tolerated constraints, and the detailed
// boxes, one for each constraint case. The set of tolerated constraints is kept by WinSelec for
// each kind; the boxes and radio buttons are a view of it, brought up to date by
// CocherContraintes.
void TFicheSelection::ConstruireContraintes() {
  QWidget* c = Client();
  PanelContraintesRessource = Panneau(c, "PanelContraintesRessource");
  RBSansContraintes = Creer<TXeSkinRadioButton>(PanelContraintesRessource, "RBSansContraintes",
                                                   Traduire("FicSelecRBSansContraintes"));
  RBAvecContraintes = Creer<TXeSkinRadioButton>(PanelContraintesRessource, "RBAvecContraintes",
                                                   Traduire("FicSelecRBAvecContraintes"));
  RBSansContraintes->setGeometry(4, 1, 240, 17);
  RBAvecContraintes->setGeometry(4, 18, 240, 17);
  BtnLegende = new TXeFlatBoutonImage(PanelContraintesRessource);
  BtnLegende->setObjectName(QStringLiteral("BtnLegende"));
  BtnLegende->ChargerGlyphe("DeployerPourListe");
  connect(BtnLegende, &QAbstractButton::clicked, this, [this] { BtnLegendeClick(); });
  RBSansContraintes->OnClick = [this](TXeCustomCBRB&) {
    const std::uint8_t g = selection_.Genre;
    // Tolerated constraints are kept for the kinds from Professeurs to Composantes; for another
    // kind the click has no set to change and is ignored.
    if (g < Professeurs || g > Composantes) return;
    DefinirContraintesTolerees(g, ContraintesParDefaut);
    selection_.AvecContraintes = false;
    CocherContraintes();
    Rafraichir();
  };
  RBAvecContraintes->OnClick = [this](TXeCustomCBRB&) {
    const std::uint8_t g = selection_.Genre;
    if (g < Professeurs || g > Composantes) return;
    DefinirContraintesTolerees(g, ContraintesAffichables(g));
    // The legend is opened so that the boxes can be seen at once. CocherContraintes, called next,
    // works out AvecContraintes again from the set just stored, so that set has the last word.
    selection_.AvecContraintes = selection_.LegendeVisible = true;
    CocherContraintes();
    Rafraichir();
  };

  PanelContraintesDetaillees = Panneau(c, "PanelContraintesDetaillees");
  CheckBoxVoeux = Creer<TXeSkinCheckBox>(PanelContraintesDetaillees, "CheckBoxVoeux",
                                            Traduire("FicSelecLegendeVoeux"));
  // The wishes box is ticked and disabled for good: it stands in the column as a reminder and has
  // no handler.
  CheckBoxVoeux->SetCheckedSansNotification(true);
  CheckBoxVoeux->setEnabled(false);
  CheckBoxVoeux->setGeometry(4, 2, 130, 18);
  static const char* const noms[] = {"CheckBoxIndispo", "CheckBoxIndispoSouple", "CheckBoxMH",
                                     "CheckBoxMatiere", "CheckBoxPG",   "CheckBoxSite",
                                     "CheckBoxDJ",      "CheckBoxDP",   "CheckBoxPP"};
  // The function is qualified because this class has a member of the same name, the vector of
  // boxes filled below, which would hide it.
  for (const TCaseContrainte& cas : WinSelec::CasesContraintes()) {
    const char* nom = cas.Nom;
    for (const char* n : noms)
      if (std::string_view(n) == cas.Nom) nom = n;
    auto* b = Creer<TXeSkinCheckBox>(PanelContraintesDetaillees, nom, Traduire(CleDeLaCase(cas.Tag)));
    // The tag ties the box to its constraint: the handler, CocherContraintes and Disposer all
    // identify the box by it, not by its position in the vector.
    b->Tag = cas.Tag;
    b->OnClick = [this](TXeCustomCBRB& s) {
      const std::uint8_t g = selection_.Genre;
      if (g < Professeurs || g > Composantes) return;
      const std::uint8_t tag = static_cast<std::uint8_t>(s.Tag);
      TContraintes t = ContraintesTolerees(g);
      // Tag 30 is replaced by the code that optional unavailability has for this kind. The product
      // then keeps the codes that apply to the kind, so ticking a box cannot add one that does
      // not. The tolerated set is read again at each click, and one box therefore changes its own
      // codes and leaves the others.
      const TContraintes codes =
          CodesDeLaCase(tag == 30 ? CodeIndispoSouple(g) : tag, g) * ContraintesApplicables(g);
      if (s.Checked())
        t += codes;
      else
        t -= codes;
      DefinirContraintesTolerees(g, t);
      Rafraichir();
    };
    CasesContraintes.push_back(b);
  }
}

// Builds the panel of the replacement search: all teachers or the free ones, five presence
// criteria of which one holds at a time, and two independent boxes. Its contents end at 207,
// within the 212 pixels that Disposer reserves.
void TFicheSelection::ConstruireRemplacant() {
  PanelCheckBoxRemplacant = Panneau(Client(), "PanelCheckBoxRemplacant");
  QWidget* p = PanelCheckBoxRemplacant;
  LabelPourRemplacant = Libelle(p, "LabelPourRemplacant", Traduire("FicSelecLabelRemplacantLibre"));
  LabelPourRemplacant->setStyleSheet(QStringLiteral("background-color: white;"));
  LabelPourRemplacant->setGeometry(0, 0, 400, 18);
  RBTousLesProfs = Creer<TXeSkinRadioButton>(p, "RBTousLesProfs", Traduire("FicSelecCBTousLesProfs"));
  RBRemplacantsLibres = Creer<TXeSkinRadioButton>(p, "RBRemplacantsLibres", Traduire("FicSelecCBRemplacantsLibres"));
  RBTousLesProfs->setGeometry(8, 20, 240, 17);
  RBRemplacantsLibres->setGeometry(8, 38, 240, 17);
  RBRemplacantsLibres->SetCheckedSansNotification(true);
  LabelTitreRemplacant = Libelle(p, "LabelTitreRemplacant", Traduire("FicSelecLabelTitreRemplacant"));
  LabelTitreRemplacant->setGeometry(8, 58, 240, 17);
  int y = 76;
  RBAyantP1 = Creer<TXeSkinRadioButton>(p, "RBAyantP1", Traduire("FicSelecCBAyantP1"));
  RBAyantP2 = Creer<TXeSkinRadioButton>(p, "RBAyantP2", Traduire("FicSelecCBAyantP2"));
  RBAyantUnTrou = Creer<TXeSkinRadioButton>(p, "RBAyantUnTrou", Traduire("FicSelecCBAyantUnTrou"));
  RBPresent = Creer<TXeSkinRadioButton>(p, "RBPresent", Traduire("FicSelecCBPresent"));
  RBPresentDemiJournee = Creer<TXeSkinRadioButton>(p, "RBPresentDemiJournee", Traduire("FicSelecCBPresentDemiJournee"));
  // The five buttons take settings 18 to 22 in the order of this list, so the order must not
  // change without the settings. The third, RBAyantUnTrou, has 20: a click on it stores 1 there
  // and 0 in 18, 19, 21 and 22.
  int option = 18;
  for (TXeSkinRadioButton* b : {RBAyantP1, RBAyantP2, RBAyantUnTrou, RBPresent, RBPresentDemiJournee}) {
    // A group of their own, so that choosing one of them does not untick the two radio buttons
    // above, which have the same parent.
    b->GroupIndex = 1;
    b->setGeometry(16, y, 260, 17);
    y += 18;
    const std::size_t o = static_cast<std::size_t>(option++);
    b->OnClick = [this, o](TXeCustomCBRB&) {
      for (std::size_t k = 18; k <= 22; ++k) selection_.Reglages()[k] = k == o;
      Rafraichir();
    };
  }
  y += 4;
  CBTousRemplacants = Creer<TXeSkinCheckBox>(p, "CBTousRemplacants", Traduire("FicSelecCBTenircompteMatiere"));
  CBEquipePedagogique = Creer<TXeSkinCheckBox>(p, "CBEquipePedagogique", Traduire("FicSelecCBEquipePedagogique"));
  CBTousRemplacants->setGeometry(8, y, 280, 18);
  CBEquipePedagogique->setGeometry(8, y + 19, 280, 18);
  CBTousRemplacants->OnClick = [this](TXeCustomCBRB& b) {
    // OptionSelection and OptionTout are also the settings behind RBSelection and RBTout. There
    // they are opposites; here each box sets its own and both may be 1.
    selection_.Reglages()[OptionSelection] = b.Checked();
    Rafraichir();
  };
  CBEquipePedagogique->OnClick = [this](TXeCustomCBRB& b) {
    selection_.Reglages()[OptionTout] = b.Checked();
    Rafraichir();
  };
}

// ---- The list's events

void TFicheSelection::InitialiserListe() {
  // Connects the list to the window. These handlers last as long as the window and read selection_
  // at the time of the event, so they serve whatever kind is shown. A caller's own behaviour goes
  // through SurChangementSelection, OnClick and the parser, which Preparer clears.
  TZemCustomList& l = *ListeSelection->ListeInterne();
  l.SurSelection = [this](TZemCustomList&) { ChangementSelection(); };
  l.SurRequeteModification = [this](TZemCustomList&, TListCoord cellule) {
    // A double click or Enter on an editable row validates, whatever the row.
    if (BoutonValider->isEnabled() && cellule.Y >= ListeSelection->GetFixedRows())
      SetModalResult(mrOk);
    // No cell is ever edited in place: the request serves to validate, and false refuses the edit.
    return false;
  };
  l.SurRequeteSelection = [this](TZemCustomList&, TListCoord cellule) {
    const bool multiple = (QGuiApplication::keyboardModifiers() &
                           (Qt::ShiftModifier | Qt::ControlModifier)) != 0;
    // A plain click is accepted here and sorted out in ChangementSelection. With Shift or Ctrl,
    // groups and rooms alone are filtered, outside an extraction.
    if (!multiple || WinSelec::Contexte() == ContexteExtraction) return true;
    if (selection_.Genre != Groupes && selection_.Genre != Salles) return true;
    std::vector<std::uint32_t> choisies;
    for (int i = 1; i <= ListeSelection->NombreLignesSelectionnees(); ++i)
      choisies.push_back(static_cast<std::uint32_t>(ListeSelection->LigneSelectionnee(i)));
    // What may be added depends on what is already chosen, so the model works it out from the
    // present selection just before the clicked row is looked up. A row without a line is refused.
    selection_.CalculerChoisissables(choisies);
    const auto ligne = selection_.LigneDe(static_cast<std::uint32_t>(cellule.Y));
    return ligne && ligne->Choisissable;
  };
  l.SurParseur = [this](TZemCustomList&, const std::string& texte) {
    parParseur_ = true;
    // The caller's parser, given to Afficher, replaces the model's search when there is one.
    // Preparer clears it.
    if (surParseur_) return surParseur_(texte);
    return static_cast<int>(selection_.Parseur(texte));
  };
  l.OnKeyDown = [this](TZemCustomList&, int& touche, TShiftState) { ToucheListe(touche); };
}

// True when the base is open for consultation and nothing lifts the restriction. Two things do: an
// extraction, or the planning display when the caller of Afficher allowed changes.
bool TFicheSelection::ConsultationSeule() const {
  return WinFichier::EnConsultation() && WinSelec::Contexte() != ContexteExtraction &&
         !(WinAffichage::EtatAffichages.Planning && modifiableEnConsultation_);
}

// Works beside the list's own key handling. Enter moves the focus to Valider when the row can be
// chosen, the arrows prepare the state of Valider for the row about to be reached, and Escape
// cancels.
void TFicheSelection::ToucheListe(int& touche) {
  const std::uint8_t g = selection_.Genre;
  TXeSkinListe& l = *ListeSelection;
  if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
    if (l.NombreLignesSelectionnees() < 1) return;
    if (g == Libre || g == Remplacants) {
      BoutonValider->setFocus();
      return;
    }
    const auto ligne = selection_.LigneDe(static_cast<std::uint32_t>(l.LigneSelectionnee(1)));
    if (ligne && ligne->Selectionnable) BoutonValider->setFocus();
  } else if (touche == Qt::Key_Up || touche == Qt::Key_Down) {
    // Remembered for ChangementSelection, which uses it to step over a header row in the same
    // direction.
    direction_ = touche == Qt::Key_Down ? 1 : -1;
    if (ConsultationSeule()) return;
    if (l.NombreLignesSelectionnees() < 1) {
      BoutonValider->setEnabled(false);
      return;
    }
    // Free lists and replacements have rows that can all be validated, so the row aimed at need
    // not be looked up.
    if (g == Libre || g == Remplacants) {
      BoutonValider->setEnabled(true);
      if (SurChangementSelection) SurChangementSelection(*this);
      return;
    }
    // The list has not moved yet, so the row is foreseen: from row 4, Down tests row 5. Testing
    // for a positive rank comes before the conversion to unsigned, since Up from row 1 gives the
    // titles' row 0. When there is no line there, the direction is dropped and the current row
    // decides.
    int rang = l.LigneSelectionnee(1) + direction_;
    auto ligne = rang > 0 ? selection_.LigneDe(static_cast<std::uint32_t>(rang)) : std::nullopt;
    if (!ligne) {
      direction_ = 0;
      ligne = selection_.LigneDe(static_cast<std::uint32_t>(l.LigneSelectionnee(1)));
    }
    BoutonValider->setEnabled(ligne && ligne->Selectionnable);
  } else if (touche == Qt::Key_Escape) {
    // A click on the button, and not a direct call, so that its modal result is set before the
    // slot hides the window.
    BoutonAnnuler->click();
  }
}

// Called by the list after its selection has changed. It first removes the rows that may not stay
// selected, then unfolds a row if needed, then decides whether Valider is enabled, and last tells
// the caller. When changes are not permitted, the first three steps are skipped and the caller is
// still told.
void TFicheSelection::ChangementSelection() {
  TXeSkinListe& l = *ListeSelection;
  const std::uint8_t g = selection_.Genre;
  const bool grouper = selection_.ParCalendrier();
  const bool planning = WinAffichage::EtatAffichages.Planning && modifiableEnConsultation_;
  const auto selectionnees = [&] {
    std::vector<std::uint32_t> r;
    for (int i = 1; i <= l.NombreLignesSelectionnees(); ++i)
      r.push_back(static_cast<std::uint32_t>(l.LigneSelectionnee(i)));
    return r;
  };
  // Wider than the opposite of ConsultationSeule: the working group 7 is accepted here as well as
  // the planning display, again with the caller's agreement.
  const bool permis = !WinFichier::EnConsultation() ||
                      WinSelec::Contexte() == ContexteExtraction ||
                      ((WinAffichage::GroupeDeTravailCourant == 7 ||
                        WinAffichage::EtatAffichages.Planning) &&
                       modifiableEnConsultation_);
  if (permis) {
    if (grouper) {
      // The header rows cannot be chosen; one calendar only.
      if (l.NombreLignesSelectionnees() == 0 && direction_ != 0) {
        // An arrow key that lands on a header leaves nothing selected, so the move goes on by one
        // row: arriving on header 5 with Down selects 6. The clamp keeps the result between 1 and
        // the row count.
        const int n = std::clamp(l.ListeInterne()->Row() + direction_, 1, l.GetRowCount());
        l.SelectionnerLigne(n);
      }
      std::uint32_t calendrier = 0;
      // Goes through a copy of the ranks, since deselecting changes the list's own selection. For
      // groups, classes and components, the first row kept fixes the calendar: with calendars 2, 2
      // and 3, the third row is deselected. Other kinds keep any row that has a line.
      for (const std::uint32_t r : selectionnees()) {
        const auto ligne = selection_.LigneDe(r);
        const bool garder =
            ligne && ((g != Groupes && g != Classes && g != Composantes) ||
                      ((ligne->Valide || WinSelec::Contexte() == ContexteExtraction) &&
                       (calendrier == 0 || ligne->Calendrier == calendrier)));
        if (!garder) {
          l.DeselectionnerLigne(static_cast<int>(r));
          continue;
        }
        if (calendrier == 0) calendrier = ligne->Calendrier;
      }
    }
    // Read again, because the loop above may have removed some rows.
    std::vector<std::uint32_t> rangs = selectionnees();
    if (!rangs.empty()) {
      // For these kinds one selected row is enough, with no check of the line itself.
      if (g == Libre || g == Remplacants || g == CorrespondanceGEP || g == Ponderations ||
          g == Modalites || g == StatutsExport) {
        BoutonValider->setEnabled(true);
      } else if (g == Parties && WinAffichage::GenreListeCourante() == 4) {
        BoutonValider->setEnabled(true);
      } else {
        const auto modificateurs = QGuiApplication::keyboardModifiers();
        // A plain click may unfold a row. The number of rows then changes, so the list is counted
        // and sized again and the ranks are read anew. With Shift or Ctrl the user is extending a
        // selection, and nothing unfolds.
        if (!(modificateurs & (Qt::ShiftModifier | Qt::ControlModifier)) && selection_.Deployer(rangs[0])) {
          l.InitialiserLignes(static_cast<int>(selection_.NombreLignesListe()), 1, 0);
          AjusterTaille(true);
          rangs = selectionnees();
        }
        bool tous = true;
        if (!planning) {
          tous = selection_.LignesComptent(rangs);
          // A multiple selection in which some row does not count is cut down to its first row.
          // The flag stays false, so that row must then pass the test on its own line below.
          if (!tous && rangs.size() > 1) {
            const std::uint32_t premier = rangs.front();
            l.ViderSelection();
            l.SelectionnerLigne(static_cast<int>(premier));
            rangs.assign(1, premier);
          }
        }
        // Has to come before LigneDe, whose result is tested for Choisissable further down. Groups
        // and rooms need it from two rows, outside an extraction.
        if (g == Parties || g == Composantes || planning) selection_.CalculerChoisissables(rangs);
        else if ((g == Groupes || g == Salles) && rangs.size() > 1 &&
                 WinSelec::Contexte() != ContexteExtraction)
          selection_.CalculerChoisissables(rangs);
        const auto courante = selection_.LigneDe(rangs[0]);
        bool valider;
        // For teachers one choosable row among those selected is enough. For the other kinds
        // either all the rows count or the first one decides, by Choisissable for parts and
        // components and by Selectionnable otherwise.
        if (g == Professeurs) {
          valider = false;
          for (const std::uint32_t r : rangs)
            if (const auto li = selection_.LigneDe(r); li && li->Choisissable) valider = true;
        } else {
          valider = tous || planning ||
                    (courante && ((g == Parties || g == Composantes) ? courante->Choisissable
                                                                    : courante->Selectionnable));
        }
        // In a list grouped by calendar, a first row that is not valid blocks Valider even if the
        // tests above passed, except in an extraction.
        if (grouper && valider && courante && !courante->Valide &&
            WinSelec::Contexte() != ContexteExtraction)
          valider = false;
        BoutonValider->setEnabled(valider);
      }
    } else {
      // With nothing selected, Valider can still serve for modalities, to confirm the co-teaching
      // box alone.
      BoutonValider->setEnabled(g == Modalites && selection_.Reglages()[OptionCoEnseignementVisible] &&
                                selection_.Reglages()[OptionCoEnseignement]);
    }
  }
  // The direction holds for one change of selection. It is cleared before the caller is told, so
  // that a later change made by mouse does not skip a row.
  direction_ = 0;
  parParseur_ = false;
  if (SurChangementSelection) SurChangementSelection(*this);
}

// ---- Preparation and showing

void TFicheSelection::Preparer(std::uint8_t genre, std::uint8_t objet, bool avecLigneParDefaut,
                               bool relatif, bool avecNouveau) {
  // Clears what the previous caller left, so a caller has to set its caption, click handler, data,
  // width and change callback after this call and before Afficher. The callback goes first, so
  // that the fill below cannot reach a caller that has finished.
  SurChangementSelection = nullptr;
  // The caption and a click are the caller's for this use only.
  SetCaption(Traduire("FicSelecTitre"));
  BoutonAnnuler->SetCaption(Traduire("FicSelecBtnAnnuler"));
  ListeSelection->OnClick = nullptr;
  Donnee = ListeMef = nullptr;
  LargeurImposee = 0;
  surParseur_ = nullptr;
  // Set before the fill, so that WinSelec's functions work on this window's model.
  WinSelec::DefinirCourante(&selection_);
  CheckBoxExtrait->SetCaption(Traduire(genre == Matieres || genre == Classes || genre == Parties ||
                                               genre == Salles
                                           ? "FicSelecUniquementExtraites"
                                           : "FicSelecUniquementExtraits"));
  if (genre == Remplacants) selection_.LegendeVisible = false;
  // The fill runs under the wait window (the pop-up stays up meanwhile).
  modeleEnCours_ = true;
  if (genre != Libre)
    Patience::ExecuterEnPatientant(Traduire("FicSelecSelectionCours"), [&] {
      selection_.Preparer(genre, objet, avecLigneParDefaut, relatif, avecNouveau);
    });
  else
    selection_.Preparer(genre, objet, avecLigneParDefaut, relatif, avecNouveau);
  modeleEnCours_ = false;
  // The layout comes after the fill because the panels to show depend on the settings the model
  // has just prepared.
  Disposer();
  ListeSelection->ViderSelection();
  ListeSelection->InitialiserLignes(static_cast<int>(selection_.NombreLignesListe()), 1, 0);
  if (genre == Remplacants) ComboPeriodeRemplacant->setCurrentIndex(2);
  // Nothing is selected yet, so Valider waits for a row, but for modalities with the co-teaching
  // option set.
  BoutonValider->setEnabled(genre == Modalites && selection_.Reglages()[OptionCoEnseignement]);
}

// Run after a filter changes. The order is fill, lay out, empty the selection, then give the list
// its new number of rows, since old row numbers mean nothing in the new contents. The size follows
// the new rows, the focus goes back from the clicked filter to the list, and the caller is told at
// the end.
void TFicheSelection::Rafraichir() {
  modeleEnCours_ = true;
  if (selection_.Genre != Libre)
    Patience::ExecuterEnPatientant(Traduire("FicSelecSelectionCours"),
                                   [&] { selection_.Rafraichir(); });
  else
    selection_.Rafraichir();
  modeleEnCours_ = false;
  Disposer();
  ListeSelection->ViderSelection();
  ListeSelection->InitialiserLignes(static_cast<int>(selection_.NombreLignesListe()), 1, 0);
  BoutonValider->setEnabled(ListeSelection->NombreLignesSelectionnees() > 0);
  AjusterTaille(true);
  if (ListeSelection->isVisible() && ListeSelection->isEnabled()) ListeSelection->setFocus();
  if (SurChangementSelection) SurChangementSelection(*this);
}

// Makes the boxes and the two radio buttons agree with the tolerated set of the current kind. They
// are ticked without notification: an ordinary tick would run their handlers, which write the set
// back and fill the list again.
void TFicheSelection::CocherContraintes() {
  const std::uint8_t g = selection_.Genre;
  const TContraintes t = ContraintesTolerees(g);
  for (TXeSkinCheckBox* b : CasesContraintes)
    b->SetCheckedSansNotification(CaseCochee(static_cast<std::uint8_t>(b->Tag), g, t));
  selection_.AvecContraintes = !SansContraintes(t);
  RBSansContraintes->SetCheckedSansNotification(!selection_.AvecContraintes);
  RBAvecContraintes->SetCheckedSansNotification(selection_.AvecContraintes);
}

// The hint names what the next click will do, hide or show, and has a second pair of texts for the
// replacement search. The button stays pressed while the legend is open.
void TFicheSelection::ActualiserHintBtnLegende() {
  const bool remplacement = selection_.Reglages()[OptionRemplacement] != 0;
  const char* cle = selection_.LegendeVisible
                        ? (remplacement ? "FicSelecMasquerLegendeRemplacant"
                                        : "FicSelecMasquerChoixContraintes")
                        : (remplacement ? "FicSelecAfficherLegendeRemplacant"
                                        : "FicSelecAfficherChoixContraintes");
  BtnLegende->setToolTip(VersQString(Traduire(cle)));
  BtnLegende->SetEnfonce(selection_.LegendeVisible);
}

// Shows the prepared pop-up and returns its modal result once there is one. It does not use a
// modal dialog's loop: it handles the application's events itself, so the other windows stay alive
// and a click on one of them can cancel the pop-up. Preparer has to be called before it, as the
// rows and settings shown are those of the model.
int TFicheSelection::Afficher(const QRect& rect, int nombreLignes, std::function<bool()> surValider,
                              std::function<int(const std::string&)> surParseur,
                              bool forcerLibelleNouveau, bool modifiableEnConsultation) {
  if (nombreLignes != 0 || forcerLibelleNouveau ||
      (selection_.Genre == Libre && ListeSelection->GetRowCount() == 0))
    BoutonNouveau->SetCaption(Traduire("FicSelecPanelNouveau"));
  modifiableEnConsultation_ = modifiableEnConsultation;
  if (ConsultationSeule()) ListeSelection->SetZemOptions(TZemOptions{});
  ListeSelection->ViderSelection();
  ListeSelection->InitialiserLignes(nombreLignes, 1, 0);
  // The controls are set from the model without notification, so that showing the window does not
  // count as a choice and start a new fill.
  CheckBoxExtrait->SetCheckedSansNotification(selection_.Reglages()[OptionExtraits] != 0);
  BtnTotalementLibre->SetCheckedSansNotification(selection_.Reglages()[OptionToutePeriode] != 0);
  BtnPartiellementLibre->SetCheckedSansNotification(selection_.Reglages()[OptionToutePeriode] == 0);
  RBTout->SetCheckedSansNotification(selection_.Reglages()[OptionTout] != 0);
  RBSelection->SetCheckedSansNotification(selection_.Reglages()[OptionSelection] != 0);
  CocherContraintes();
  AjusterTaille(true);
  // Good for one use: Initialiser sets it, so the first show is placed beside the caller's
  // rectangle; later ones stay where the user left the window unless it is set again. Sizing comes
  // before this, because the place depends on the size.
  if (FicSelec::PlacerPresDuRect) {
    FicSelec::PlacerPresDuRect = false;
    QScreen* ecran = QGuiApplication::primaryScreen();
    const QRect zone = ecran ? ecran->geometry() : QRect(0, 0, 1280, 1024);
    move(FicSelec::PlacePresDuRect(rect, size(), zone, pos()));
  }
  FicSelec::GarderOuvert = false;
  // The validation callback is replaced even by an empty one, so an old one cannot survive. The
  // parser is replaced when one is given; otherwise it is as Preparer left it, empty.
  surValider_ = std::move(surValider);
  if (surParseur) surParseur_ = std::move(surParseur);
  // Asked from a modal dialog (the settings window, the alignment dialog),
  // the pop-up is modal too while it is shown, or the dialog would keep its
  // clicks; it is given back its modality once hidden.
  const Qt::WindowModality modaliteAvant = windowModality();
  QWidget* modale = QApplication::activeModalWidget();
  const bool surModale = modale && modale != this && modaliteAvant == Qt::NonModal;
  if (surModale) {
    // Qt applies a change of modality when a window is next shown, so a visible pop-up is hidden
    // first.
    if (isVisible()) hide();
    setWindowModality(Qt::ApplicationModal);
  }
  // Must stay after the hide above: hideEvent turns a result of 0 into mrCancel, and the loop
  // below would end before it began.
  SetModalResult(0);
  aEteActive_ = isVisible() && isActiveWindow();
  show();
  ListeSelection->setFocus();
  // Its own loop: every message of the application goes on being handled.
  QTimer reveil;
  // The loop sleeps until an event arrives. This timer wakes it every 50 ms, so that the end of
  // the application is noticed even when nothing else happens.
  reveil.start(50);
  TApplicationZem* application = TApplicationZem::Instance();
  while (ModalResult() == 0) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The end of the program counts as Annuler. Otherwise, a result set by an event, such as a
    // double click in the list, hides the window here if the buttons have not already done so.
    if ((application && application->Termine()) || QCoreApplication::closingDown())
      SetModalResult(mrCancel);
    else if (ModalResult() != 0)
      hide();
  }
  if (surModale) {
    // The result is kept aside while the window is hidden and its modality given back, so that
    // neither step can change the answer returned.
    const int resultat = ModalResult();
    hide();
    setWindowModality(modaliteAvant);
    SetModalResult(resultat);
  }
  return ModalResult();
}

// ---- The buttons

void TFicheSelection::BoutonValiderClick() {
  // The modal result is already Valider's (the button, or ValiderDepuisLaListe).
  const bool cacher = !surValider_ || surValider_();
  if (cacher) hide();
  FicSelec::GarderOuvert = false;
}

void TFicheSelection::BoutonAnnulerClick() {
  FicSelec::GarderOuvert = false;
  hide();
}

// Opens the window that adds an item of the current kind, then lists the rows again. It runs from
// inside Afficher's event loop, so the modal result has to be 0 again by the time it returns if
// the pop-up is to go on.
void TFicheSelection::BoutonNouveauClick() {
  const std::uint8_t objet = selection_.Objet;
  // Objects 0 and 7 open nothing. For the rest, 15 excepted, the button does nothing while the
  // settings window is already open.
  if (objet == 0 || objet == 7) return;
  if (objet != 15 && FicSelec::Services.ParametresOuverts && FicSelec::Services.ParametresOuverts())
    return;
  // The window "Nouveau" opens is modal: the pop-up, kept above every
  // window, steps aside while it is open (the two would hand each other the
  // focus without end) and comes back with the rows counted again.
  const bool cacher = isVisible();
  if (cacher) hide();
  const std::optional<int> nombre =
      FicSelec::Services.OuvrirNouveau ? FicSelec::Services.OuvrirNouveau(objet) : std::nullopt;
  if (!nombre) {
    if (cacher) {
      // The hide above made hideEvent store mrCancel. It is cleared before showing again, or
      // Afficher's loop would take it as the user's answer.
      SetModalResult(0);
      show();
    }
    return;
  }
  if (objet == 4 || objet == 6) {
    // The rows of modalities and weightings come from the model, which is filled again with the
    // same options. For the other objects a new count is enough: the caller's own, if it gave a
    // way to count, else the one the service returned.
    selection_.Preparer(objet == 4 ? Modalites : Ponderations, objet, selection_.AvecLigneParDefaut,
                        selection_.RelatifALaSelection, selection_.AvecNouveau);
    Relister(static_cast<int>(selection_.NombreLignesAffichees()), 2);
  } else {
    Relister(RecompterApresNouveau ? RecompterApresNouveau() : *nombre, 2);
  }
  // The pop-up was hidden by this method, so Relister saw it as not visible and may have left it
  // so.
  if (cacher) show();
}

// Gives the list a new number of rows with the window hidden. Visibility is noted before the hide,
// and the result is cleared after it, because hideEvent has just set mrCancel. GarderOuvert makes
// the window come back even if it was already hidden.
void TFicheSelection::Relister(int nombre, int mode) {
  const bool visible = isVisible() || FicSelec::GarderOuvert;
  hide();
  SetModalResult(0);
  ListeSelection->ViderSelection();
  ListeSelection->InitialiserLignes(nombre, mode, 0);
  AjusterTaille(true);
  if (visible) show();
}

void TFicheSelection::BtnLegendeClick() {
  selection_.LegendeVisible = !selection_.LegendeVisible;
  AjusterTaille(true);
}

// ---- Activation

void TFicheSelection::changeEvent(QEvent* e) {
  TXeSkinFormArrondie::changeEvent(e);
  if (e->type() == QEvent::ActivationChange) ActivationChangee();
}

// Decides what a change of active window means. It is reached by two ways, changeEvent and the
// application's focus signal, and the same change may come through both, so it has to bear being
// called twice. Gaining the activation starts a new period; losing it leads either to a delayed
// attempt to take it back or to Desactiver.
void TFicheSelection::ActivationChangee() {
  if (!isVisible()) return;
  if (isActiveWindow()) {
    aEteActive_ = true;
    pressionDepuisActivation_ = false;
    return;
  }
  // A window that has not been active since it was shown has nothing to lose yet, and during a
  // fill the wait window is the one that took the activation.
  if (!aEteActive_ || modeleEnCours_) return;
  // A modal dialog opened from the pop-up ("Nouveau") keeps it open
  // beneath: it is not fought for the activation.
  if (QWidget* modale = QApplication::activeModalWidget(); modale && modale != this) return;
  QWidget* active = QApplication::activeWindow();
  if (active && active != this && !qobject_cast<TFantome*>(active) && !pressionDepuisActivation_ &&
      reprises_ < MaxReprises) {
    // No click of the user's since the pop-up became active: a window
    // manager handing the activation to a window of the program (the one
    // clicked to open the pop-up, or the main window), unless the press of
    // a click elsewhere comes just after the change, as the window system
    // may report them in that order. Decided a moment later.
    if (!repriseEnAttente_) {
      // One timer at a time, even when both notifications arrive. With this window as the timer's
      // context, Qt drops the call if the window is destroyed in the meantime.
      repriseEnAttente_ = true;
      QTimer::singleShot(DelaiReprise, this, [this] {
        repriseEnAttente_ = false;
        ReprendreActivation();
      });
    }
    return;
  }
  // Reached after a press elsewhere, after too many attempts, or when there is no active window or
  // a bubble; Desactiver tells these cases apart.
  Desactiver(active);
}

// The tests are made again because things may have changed during the delay: the pop-up may be
// hidden or active, or the late press may have arrived. A press, or the attempts used up, cancels;
// otherwise the activation is taken back and counted.
void TFicheSelection::ReprendreActivation() {
  if (!isVisible() || isActiveWindow() || modeleEnCours_) return;
  if (QWidget* modale = QApplication::activeModalWidget(); modale && modale != this) return;
  QWidget* active = QApplication::activeWindow();
  if (pressionDepuisActivation_ || reprises_ >= MaxReprises) {
    Desactiver(active);
    return;
  }
  // The user chose nothing: the pop-up takes the activation back. A manager
  // that keeps taking it is not fought for ever.
  ++reprises_;
  raise();
  activateWindow();
}

void TFicheSelection::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  pressionDepuisActivation_ = false;
  reprises_ = 0;
  // The filter sees the whole application's events, so it is in place only while the window is
  // shown; hideEvent takes it away.
  qApp->installEventFilter(this);
}

bool TFicheSelection::eventFilter(QObject* objet, QEvent* e) {
  // Notes presses outside the pop-up, which tell a user's choice of another window from a mere
  // change of activation. A press can reach the filter through a widget or through a native
  // window, so both are compared with this one. The event is not consumed. A press also resets the
  // count of attempts.
  if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::NonClientAreaMouseButtonPress) {
    bool dehors = true;
    if (auto* w = qobject_cast<QWidget*>(objet)) dehors = w->window() != this;
    else if (auto* f = qobject_cast<QWindow*>(objet)) dehors = f != windowHandle();
    if (dehors) {
      pressionDepuisActivation_ = true;
      reprises_ = 0;
    }
  }
  return TXeSkinFormArrondie::eventFilter(objet, e);
}

void TFicheSelection::Desactiver(QWidget* fenetreActive) {
  // A modal dialog over the pop-up, or the bubble window, keeps it open; so
  // does another application taking the activation (no window of the
  // program active): only another window of the program cancels it.
  if (QWidget* modale = QApplication::activeModalWidget(); modale && modale != this) return;
  if (!fenetreActive || qobject_cast<TFantome*>(fenetreActive) || fenetreActive == this) return;
  // Ctrl held during the click is remembered so that Relister can bring the pop-up back for a
  // selection extended in another window.
  FicSelec::GarderOuvert = (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) != 0;
  // An answer already given is not overwritten by the cancellation.
  if (ModalResult() == 0) SetModalResult(mrCancel);
  hide();
}

// Runs for every hide, whoever asks for it, and cancels if there is no answer yet. Code that hides
// the window in order to show it again must therefore set the result back to 0 after the hide, as
// Relister and BoutonNouveauClick do. The imposed width is also lost here, so it holds for one
// showing.
void TFicheSelection::hideEvent(QHideEvent* e) {
  TXeSkinFormArrondie::hideEvent(e);
  qApp->removeEventFilter(this);
  aEteActive_ = false;
  parParseur_ = false;
  direction_ = 0;
  LargeurImposee = 0;
  // Hidden by someone else while its loop runs: it is cancelled.
  if (ModalResult() == 0) SetModalResult(mrCancel);
}

// ---- Layout

void TFicheSelection::Disposer() {
  // Stacks the panels from the top, adding to y the height of those shown, and leaves the list's
  // top in haut_ and the height needed below it in bas_. With the STS panel and the extraction
  // box, haut_ is 60 + 20 = 80. It moves neither the list nor the window: AjusterTaille does, and
  // calls this method before and after it sets the width.
  const std::uint8_t g = selection_.Genre;
  const TReglagesSelection& r = selection_.Reglages();
  const int largeur = std::max(Client()->width(), 100);
  int y = 0;
  const bool sts = g == Ponderations && r[OptionSTSActive];
  Montrer(PanelSTSWEB, sts, 0, y, largeur, 60);
  if (sts) y += 60;
  const bool modalite = g == Modalites && r[OptionModaliteActive];
  Montrer(PanelModalite, modalite, 0, y, largeur, 60);
  if (modalite) y += 60;
  Montrer(CheckBoxExtrait, r[OptionExtraitVisible] != 0, 4, y, largeur - 8, 20);
  if (r[OptionExtraitVisible]) y += 20;
  const bool correspondance = r[OptionCorrespondance] != 0;
  if (correspondance) {
    RadioButtonCreer->SetCaption(Traduction::TraduireFormat("FicSelecCreerClasse", SystemeNational()));
    RadioButtonCorrespondance->SetCaption(Traduire("FicSelecCorrespondance"));
    RadioButtonIgnorer->SetCaption(Traduire("FicSelecAucuneCorrespondance"));
    CBClassesZEMSansCorrespondance->SetCaption(Traduire("FicSelecClassesSansCorrespondance"));
    RadioButtonNomGEP->SetCaption(Traduction::TraduireFormat("FicSelecNomGEP", SystemeNational()));
  }
  Montrer(PanelCorrespondance1, correspondance, 0, y, largeur, 78);
  if (correspondance) y += 78;
  // Subjects have no constraints panel, even when the model offers the choice.
  const bool contraintes = selection_.AvecChoixContraintes && g != Matieres;
  Montrer(PanelContraintesRessource, contraintes, 0, y, largeur, 36);
  BtnLegende->setGeometry(largeur - 21, 15, 19, 19);
  BtnLegende->setVisible(selection_.AvecContraintes);
  if (contraintes) y += 36;
  const bool detaille = contraintes && selection_.AvecContraintes && selection_.LegendeVisible;
  {
    constexpr int ColonneDroite = 136;
    // Left column: wishes, unavailability, optional unavailability; right
    // column: the rows whose codes the kind shows.
    const std::vector<std::uint8_t> lignes = LignesPanneauDetaille(g);
    // At least three rows, because the left column holds three boxes, wishes included, however few
    // the right column shows.
    hauteurDetaille_ = HauteurPanneauDetaille(std::max<std::size_t>(3, lignes.size()));
    int droite = 2;
    largeurDetaille_ = 280;
    for (TXeSkinCheckBox* b : CasesContraintes) {
      const auto tag = static_cast<std::uint8_t>(b->Tag);
      if (tag == 44 || tag == 30) {
        b->setGeometry(4, tag == 44 ? 22 : 42, ColonneDroite - 8, 18);
        b->setVisible(true);
        continue;
      }
      const bool montre = std::find(lignes.begin(), lignes.end(), tag) != lignes.end();
      b->setVisible(montre);
      if (montre) {
        // The right column closes up: a hidden box takes no row. The widest box sets the panel's
        // width: a hint of 150 gives l = 154 and 136 + 154 + 4 = 294, more than the 280 it starts
        // from. AjusterTaille uses that width.
        const int l = b->sizeHint().width() + 4;
        b->setGeometry(ColonneDroite, droite, l, 18);
        largeurDetaille_ = std::max(largeurDetaille_, ColonneDroite + l + 4);
        droite += 18;
      }
    }
  }
  Montrer(PanelContraintesDetaillees, detaille, 0, y, largeur, hauteurDetaille_);
  if (detaille) y += hauteurDetaille_ + 2;
  // MEF and the free radio buttons.
  const bool mef = r[OptionMEFVisible] != 0;
  // Free for the whole period or for a part of it makes a difference from two selected courses on,
  // so the two buttons are not offered for one.
  const bool libres = selection_.RelatifALaSelection &&
                      WinRubri::SelectionCourante().Cours.Nombre >= 2 &&
                      WinSelec::Contexte() == ContexteSelection;
  // The MEF part takes 54, the radio buttons 34 and the margin 2. With both, the height is 90 and
  // the last button runs from 73 to 90; with the buttons alone it is 36 and the last one runs from
  // 19 to 36. The positions given to the buttons below must follow these numbers.
  hauteurMef_ = (mef ? 54 : 0) + (libres ? 34 : 0);
  if (hauteurMef_) hauteurMef_ += 2;
  CheckBoxMef->SetCaption(Traduire("FicSelecConformeMEFZem"));
  CheckBoxMef->setVisible(mef);
  CheckBoxMef->setEnabled(r[OptionMEFActive] != 0);
  LabelConformeMef->setVisible(mef);
  LabelNonConformeMef->setVisible(mef);
  // Outside the classes list, the two labels also serve as the two halves of one message, when the
  // check is not active because a class has no MEF.
  if (g == Classes) {
    LabelConformeMef->setText(VersQString(Traduire("FicSelecClassesConformesMatiereDuCours")));
    LabelNonConformeMef->setText(VersQString(Traduire("FicSelecClassesNonConformesMatiereDuCours")));
  } else if (r[OptionMEFActive]) {
    LabelConformeMef->setText(VersQString(Traduire("FicSelecMatiereConformeClasseDuCours")));
    LabelNonConformeMef->setText(VersQString(Traduire("FicSelecMatieresNonConformesClasseDuCours")));
  } else {
    LabelConformeMef->setText(VersQString(Traduire("FicSelecAumoins1ClasseSansMEF")));
    LabelNonConformeMef->setText(VersQString(Traduire("FicSelecAumoins1ClasseSansMEF2")));
  }
  BtnTotalementLibre->setVisible(libres);
  BtnPartiellementLibre->setVisible(libres);
  BtnTotalementLibre->setGeometry(4, mef ? 56 : 2, 260, 17);
  BtnPartiellementLibre->setGeometry(4, mef ? 73 : 19, 260, 17);
  Montrer(PanelMEF, hauteurMef_ > 0, 0, y, largeur, hauteurMef_);
  y += hauteurMef_;
  const bool affectation = r[OptionAffectation] != 0;
  RBSelection->setEnabled(r[OptionSelectionActive] != 0);
  Montrer(PanelCheckBoxAffectation, affectation, 0, y, largeur, 60);
  if (affectation) y += 60;
  const bool remplacement = r[OptionRemplacement] != 0;
  Montrer(PanelCheckBoxRemplacant, remplacement, 0, y, largeur, 212);
  if (remplacement) y += 212;
  haut_ = y;
  // Below the list.
  bas_ = 0;
  const bool coEnseignement = g == Modalites && r[OptionCoEnseignementVisible];
  PanelCoEnseignement->setVisible(coEnseignement);
  CBCoursCoEnseignement->setEnabled(r[OptionCoEnseignement] != 0);
  if (coEnseignement) bas_ += 24;
  LabelExportTamrel->setVisible(g == StatutsExport);
  PanelCorrespondance2->setVisible(correspondance);
  if (correspondance) bas_ += 40;
  // The period box lies over the list's titles' row, so it adds nothing to bas_.
  ComboPeriodeRemplacant->setVisible(remplacement);
  BoutonNouveau->setVisible(selection_.AvecNouveau);
  ActualiserHintBtnLegende();
}

// Gives the window and the controls around the list their size. The first Disposer settles which
// panels show and the heights they need; the width is then found, the height from it, and the
// second Disposer spreads the panels over the new width. With recalculer false the present height
// is kept and the list takes up the difference.
void TFicheSelection::AjusterTaille(bool recalculer) {
  Disposer();
  constexpr int HauteurBoutons = 26;
  const TReglagesSelection& r = selection_.Reglages();
  // The width first: the text under the list wraps within it.
  // However narrow the width asked, the buttons are shown whole.
  int boutons = 0;
  // isVisibleTo tells whether a button would show once the window does; isVisible would be false
  // for all of them while the window is still hidden. Each takes 80 pixels, so three need 240.
  for (QWidget* b : {static_cast<QWidget*>(BoutonNouveau), static_cast<QWidget*>(BoutonAnnuler),
                     static_cast<QWidget*>(BoutonValider)})
    if (b->isVisibleTo(this)) boutons += 80;
  int largeur = LargeurImposee == 0 ? std::max(boutons, 100) : std::max(LargeurImposee, boutons + 4);
  const int colonnes = ListeSelection->LargeurNecessaire();
  largeur = std::max(largeur, colonnes);
  if (PanelContraintesDetaillees->isVisibleTo(this)) largeur = std::max(largeur, largeurDetaille_);
  if (r[OptionExtraitVisible]) largeur = std::max(largeur, 130);
  if (r[OptionMEFVisible])
    largeur = std::max({largeur, 255, LabelConformeMef->sizeHint().width() + 24,
                        LabelNonConformeMef->sizeHint().width() + 24});
  if (BtnTotalementLibre->isVisibleTo(this)) largeur = std::max(largeur, 200);
  if (r[OptionAffectation]) largeur = std::max(largeur, 170);
  if (r[OptionRemplacement]) largeur = std::max(largeur, 300);
  if (r[OptionCorrespondance]) largeur = std::max(largeur, 320);
  // The width is at least that of the columns, so the rest goes to one of them: if the columns
  // need 180 and the window is 255 wide, the column gains 75. It is the second column when the MEF
  // box is shown and there are several, else the first.
  if (ListeSelection->NombreColonnes() > 0 && largeur != colonnes) {
    const int colonne =
        CheckBoxMef->isVisibleTo(this) && ListeSelection->NombreColonnes() > 1 ? 2 : 1;
    ListeSelection->SetLargeurColonne(
        colonne, std::max(10, ListeSelection->GetLargeurColonne(colonne) + largeur - colonnes));
  }
  const int hauteurExport = LabelExportTamrel->isVisibleTo(this)
                                ? LabelExportTamrel->heightForWidth(largeur - 8) + 2
                                : 0;
  int hauteur = Client()->height();
  if (recalculer) {
    // Room for at least nine rows of 17 pixels and 9 more, 162 in all, even for a short list.
    const int liste = std::max(9 * 17 + 9, ListeSelection->HauteurNecessaire());
    hauteur = liste + haut_ + bas_ + hauteurExport + HauteurBoutons + 4;
    QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    const int moniteur = ecran ? ecran->geometry().height() : 1024;
    hauteur = FicSelec::HauteurDansLeMoniteur(hauteur, y(), moniteur);
  }
  SetClientSize(largeur, hauteur);
  Disposer();
  // The list gets what the panels, the text and the buttons leave, and no less than 20 pixels, in
  // case the monitor limited the height.
  const int hauteurListe =
      std::max(20, hauteur - haut_ - bas_ - hauteurExport - HauteurBoutons - 4);
  ListeSelection->setGeometry(0, haut_, largeur, hauteurListe);
  int y = haut_ + hauteurListe + 2;
  if (PanelCoEnseignement->isVisibleTo(this)) {
    PanelCoEnseignement->setGeometry(0, y, largeur, 20);
    y += 24;
  }
  if (hauteurExport > 0) {
    LabelExportTamrel->setGeometry(4, y, largeur - 8, hauteurExport - 2);
    y += hauteurExport;
  }
  if (PanelCorrespondance2->isVisibleTo(this)) {
    PanelCorrespondance2->setGeometry(0, y, largeur, 40);
    y += 40;
  }
  ComboPeriodeRemplacant->setGeometry(std::min(120, largeur / 3), haut_ + 1, 140, 18);
  PanelBoutons->setGeometry(0, hauteur - HauteurBoutons - 2, largeur, HauteurBoutons);
  int x = largeur - 4;
  // Placed from right to left, so a hidden button leaves no gap. At a width of 240 with all three,
  // Valider starts at 160, Annuler at 80 and Nouveau at 0.
  for (TXebsSkinButton* b : {BoutonValider, BoutonAnnuler, BoutonNouveau}) {
    if (!b->isVisibleTo(this)) continue;
    x -= 76;
    b->setGeometry(x, 1, 74, 24);
    x -= 4;
  }
}

namespace FicSelec {

int ChoisirUnNom(const std::string& legende, const std::string& fermer, const QRect& ecran,
                 const std::vector<std::string>& noms, int marge, std::uint32_t alignement,
                 const std::function<int(const std::string& texte)>& parseur) {
  TFicheSelection& f = Fiche();
  // Preparer comes before the captions because it puts back the default ones.
  f.Preparer(WinSelec::Libre, 0, false, false, false);
  f.SetCaption(legende);
  f.BoutonAnnuler->SetCaption(fermer);
  TXeSkinListe& liste = *f.ListeSelection;
  liste.SupprimerColonnes();
  liste.AjouterColonne(
      "1", 140, nullptr, nullptr,
      [&noms, marge, alignement](TZemCustomList& l, int, int ligne, TListZemDrawState,
                                 const QRect& r) {
        const int i = ligne - l.FixedRows();
        if (i >= 0 && static_cast<std::size_t>(i) < noms.size())
          l.Canvas().EcrireTexteCellule(r, marge, 2, noms[static_cast<std::size_t>(i)], alignement);
      },
      nullptr, "");
  const int reponse = f.Afficher(ecran, static_cast<int>(noms.size()), {}, parseur);
  // The answer 1 is Valider's. Cancelling, or a selection that is not exactly one row, gives -1.
  // Rows count from 1 under the titles' row and names from 0, so row 3 returns 2.
  if (reponse != 1 || liste.NombreLignesSelectionnees() != 1) return -1;
  const int i = liste.LigneSelectionnee(1) - 1;
  return i >= 0 && static_cast<std::size_t>(i) < noms.size() ? i : -1;
}

// Creates the program's pop-up at the first request. During a nested use it returns the nested
// window, so the code in between needs no knowledge of the nesting. Instance, by contrast, creates
// nothing and may return null.
TFicheSelection& Fiche() {
  if (!InstanceVar()) {
    if (!FicheProgramme()) FicheProgramme() = std::make_unique<TFicheSelection>();
    InstanceVar() = FicheProgramme().get();
  }
  return *InstanceVar();
}

TFicheSelection* Instance() { return InstanceVar(); }

// Places the pop-up to the right of the rectangle and 12 pixels above its top, else to its left,
// else in the centre of the screen. For a rectangle at (100, 50), 80 wide, and a window of 200 by
// 300 on a 1280 by 1024 screen, the result is (180, 38). A left of 0, or a top not above 0, leaves
// that coordinate as it was, so an empty QRect does not move the window.
QPoint PlacePresDuRect(const QRect& rect, QSize taille, const QRect& ecran, QPoint actuelle) {
  QPoint p = actuelle;
  const QPoint centre(ecran.left() + (ecran.width() - taille.width()) / 2,
                      ecran.top() + (ecran.height() - taille.height()) / 2);
  if (rect.top() > 0) {
    p.setY(rect.top() - 12);
    if (p.y() + taille.height() > ecran.bottom() + 1) p = centre;
  }
  if (rect.left() != 0) {
    // Delphi's Right is one past the last pixel.
    const int droite = rect.right() + 1;
    if (droite + taille.width() < ecran.right() + 1)
      p.setX(droite);
    else if (rect.left() - taille.width() > 0)
      p.setX(rect.left() - taille.width());
    else
      p = centre;
  }
  return p;
}

// Reduces a height that exceeds two thirds of the usable monitor and would also pass its end. On
// 1024 pixels, l is 984 and two thirds are 656: a height of 900 becomes 656 at top 100, 1024 - 400
// - 50 = 574 at top 400, and 90 at top 900. At 600 it does not exceed two thirds and stays,
// wherever the window is.
int HauteurDansLeMoniteur(int hauteur, int haut, int hauteurMoniteur) {
  const int l = hauteurMoniteur - 40;
  if (hauteur * 3 > 2 * l && haut + hauteur > l) {
    const int deuxTiers = 2 * l / 3;
    if (haut + deuxTiers < l) return deuxTiers;
    if (hauteurMoniteur - haut - 50 > 150) return hauteurMoniteur - haut - 50;
    return 90;
  }
  return hauteur;
}

bool ValiderDepuisLaListe() {
  TFicheSelection* f = Instance();
  if (!f) return false;
  // The result first: the caller's ticks are read once the loop ends with it.
  f->SetModalResult(mrOk);
  // Calls the button's handler directly, so the caller's validation callback runs as it does for a
  // click on Valider. The false returned carries no news of success: it is the same without a
  // pop-up.
  f->BoutonValiderClick();
  return false;
}

namespace {

// Joins kind and number into one rank, the form in which RessourcesChoisies keeps its entries and
// compares them.
std::uint32_t RangDeLigne(const TLigneSelection& l) {
  return WinRessource::RangRessource(static_cast<TGenreRessource>(l.Genre), l.Numero);
}

// The row clicked in the chosen ranks: row 1 empties them; another row's
// resource is flipped, or kept alone.
void ChangerRessourceChoisie(TZemCustomList& liste, bool seule) {
  TFicheSelection* f = Instance();
  if (!f) return;
  std::vector<std::uint32_t>& choisies = f->Selection().RessourcesChoisies;
  const int ligne = liste.LigneSelectionnee(1);
  if (ligne < 1) return;
  if (ligne == 1) {
    choisies.clear();
  } else if (const auto l = f->Selection().LigneDe(static_cast<std::uint32_t>(ligne))) {
    const std::uint32_t rang = RangDeLigne(*l);
    // The ranks stay sorted, which this search and the one in RessourceChoisie depend on. From {3,
    // 9}, a click on rank 5 gives {3, 5, 9} and a second click {3, 9} again; with seule the result
    // is {5}.
    const auto it = std::lower_bound(choisies.begin(), choisies.end(), rang);
    const bool presente = it != choisies.end() && *it == rang;
    if (seule) {
      choisies.assign(1, rang);
    } else if (presente) {
      choisies.erase(it);
    } else {
      choisies.insert(it, rang);
    }
  }
  // The rows themselves do not change, so a repaint is enough to bring the ticks up to date.
  liste.viewport()->update();
}

}  // namespace

void BasculerRessourceChoisie(TZemCustomList& liste) { ChangerRessourceChoisie(liste, false); }
void ChoisirSeuleRessource(TZemCustomList& liste) { ChangerRessourceChoisie(liste, true); }

bool RessourceChoisie(const TLigneSelection& ligne) {
  TFicheSelection* f = Instance();
  if (!f) return false;
  const std::vector<std::uint32_t>& choisies = f->Selection().RessourcesChoisies;
  // A binary search, valid because the ranks are inserted in order.
  return std::binary_search(choisies.begin(), choisies.end(), RangDeLigne(ligne));
}

void RafraichirSelection() {
  if (TFicheSelection* f = Instance()) f->Rafraichir();
}

bool AllerALaLigne(std::uint32_t ligne) {
  TFicheSelection* f = Instance();
  return f && f->Selection().AllerALaLigne(ligne);
}

std::uint32_t NombreLignesAffichees() {
  TFicheSelection* f = Instance();
  return f ? f->Selection().NombreLignesAffichees() : 0;
}

// Lets one pop-up be used while another is in the middle of its own use. It creates a second
// window and makes it the instance, so Fiche returns that one for the lifetime of this object. The
// earlier instance, GarderOuvert and a copy of the settings are kept for the destructor.
TUtilisationImbriquee::TUtilisationImbriquee()
    : fiche_(std::make_unique<TFicheSelection>()),
      precedente_(InstanceVar()),
      garderOuvert_(GarderOuvert),
      reglages_(WinSelec::ReglagesSelection()) {
  InstanceVar() = fiche_.get();
}

TUtilisationImbriquee::~TUtilisationImbriquee() {
  // The nested window goes first: its destructor clears the instance and the current model when
  // they are its own. The earlier ones are then put back, together with the settings the nested
  // use may have changed. Without an earlier pop-up there is no model to restore.
  fiche_.reset();
  InstanceVar() = precedente_;
  GarderOuvert = garderOuvert_;
  WinSelec::ReglagesSelection() = reglages_;
  if (precedente_) WinSelec::DefinirCourante(&precedente_->Selection());
}

namespace {

// What "Nouveau" opens for each object the settings window edits: its tab,
// the table it adds to, and how the list's rows are counted from that table
// afterwards (the lines of the table's default record or of the pop-up's
// "none" line added or left out).
struct TNouveauParametre {
  std::uint8_t Objet;
  const char* Onglet;
  const char* Table;
  int Ecart;            // rows = records + Ecart
  bool LigneParDefaut;  // one row more with the "none" line
};
// Looked up by object in OuvrirNouveauParDefaut. The tab and table names are keys searched for at
// run time, so a misspelt one is not caught when compiling.
constexpr TNouveauParametre NouveauxParametres[] = {
    {1, "ALT", "ALTERNANCE", -1, false},   {2, "DISC", "DISCIPLINE", -1, true},
    {3, "SITE", "SITE", 1, false},         {4, "MODALITE", "MODALITE", 0, false},
    {5, "NIV", "NIVEAU", 1, false},        {6, "POND", "PONDERATION", 0, false},
    {9, "LIBCOURS", "LIBELLECOURS", 0, true},
};

std::optional<int> OuvrirNouveauParDefaut(std::uint8_t objet) {
  for (const TNouveauParametre& n : NouveauxParametres) {
    if (n.Objet != objet) continue;
    FicParametre::AfficherParametres(false, FicParametre::CodeGroupeDeLOnglet(n.Onglet), n.Onglet);
    // Counted once the settings window has returned, so that records just added are included. A
    // table that is not found or not open counts as 0.
    const TUniteTable* table = UniteTable::Trouver(n.Table);
    const int nombre = table && table->Handle() ? static_cast<int>(table->Nombre()) : 0;
    const bool defaut = Instance() && Instance()->Selection().AvecLigneParDefaut;
    // With 6 records, object 2 gives 6 - 1 = 5 rows, or 6 with the "none" line. The floor of 0
    // covers an empty table whose adjustment is -1.
    return std::max(0, nombre + n.Ecart + (n.LigneParDefaut && defaut ? 1 : 0));
  }
  // The reference lists: their window, then the rows of the table (the
  // "none" line too, but for the lists that have their own default rows).
  if (const int genre = WinLstEdition::GenreDuNouveau(objet); genre >= 0) {
    // The editor numbers its lists from gleGrades, so the genre is shifted by that of gleGrades,
    // whose own list becomes 0.
    FicLstEdition::EditerListe(static_cast<WinLstEdition::GenreListeEdition>(
        genre - WinLstEdition::GenreEdition(WinLstEdition::gleGrades)));
    const WinPrApp::TGenreListe* g = WinPrApp::GenreDeListe(genre);
    const TUniteTable& table = g->Unite();
    const int nombre = table.Handle() ? static_cast<int>(table.Nombre()) : 0;
    // For these four objects 12 records make 12 rows; for the others they make 13, with the "none"
    // line.
    const bool sansAucun = objet == 15 || objet == 16 || objet == 18 || objet == 19;
    return nombre + (sansAucun ? 0 : 1);
  }
  // The partitions of a complex course have no editor yet (see
  // docs/placeholders.md).
  return std::nullopt;
}

// Ticked captions in the pop-up, for the study-hall display's regimes: one
// column drawing the tick picture in the first part of its cell when the
// row's flag is set, its caption 6 pixels further; a click flips the row's
// flag, which Valider keeps and Annuler drops.
bool ChoisirCoches(const QRect& pres, const std::string& titre, const std::string& annuler,
                   int largeur, const std::vector<std::string>& libelles, std::vector<bool>& coches) {
  TFicheSelection& f = Fiche();
  f.hide();
  f.Preparer(WinSelec::Libre, 0, false, false, false);
  f.SetCaption(titre);
  f.BoutonAnnuler->SetCaption(annuler);
  // The clicks work on this copy, so cancelling leaves the caller's flags untouched. It is brought
  // to the number of captions, and missing flags start unticked.
  std::vector<bool> drapeaux = coches;
  drapeaux.resize(libelles.size(), false);
  TXeSkinListe& liste = *f.ListeSelection;
  liste.SupprimerColonnes();
  liste.AjouterColonne(
      "1", largeur, nullptr, nullptr,
      [&libelles, &drapeaux](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        const int i = ligne - l.FixedRows();
        if (i < 0 || static_cast<std::size_t>(i) >= libelles.size()) return;
        // Loaded once, at the first drawing, and kept for later ones; a QPixmap needs the
        // application to exist, which is certain by then.
        static const QPixmap coche = QPixmap::fromImage(
            Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "CocheVerte"));
        // The tick gets a square as wide as the row is high. In a row of 17 pixels the caption
        // starts at 17 + 6 = 23, ticked or not, so the captions stay aligned.
        const QRect premiere(r.left(), r.top(), std::min(r.height(), r.width()), r.height());
        if (drapeaux[static_cast<std::size_t>(i)])
          l.Canvas().DessinerImage(
              {premiere.left() + std::max(0, (premiere.width() - coche.width()) / 2),
               premiere.top() + std::max(0, (premiere.height() - coche.height()) / 2)},
              coche);
        l.Canvas().EcrireTexteCelluleSansFond(r.adjusted(premiere.width() + 6, 0, 0, 0), 0, 2,
                                              libelles[static_cast<std::size_t>(i)], DT_LEFT);
      },
      nullptr, "");
  // Set after Preparer, which clears OnClick. Row 1 is flag 0, and a click without a selected row
  // changes nothing but the repaint.
  liste.OnClick = [&drapeaux](TZemCustomList& l) {
    const int ligne = l.NombreLignesSelectionnees() >= 1 ? l.LigneSelectionnee(1) : 0;
    if (ligne >= 1 && static_cast<std::size_t>(ligne) <= drapeaux.size())
      drapeaux[static_cast<std::size_t>(ligne - 1)] = !drapeaux[static_cast<std::size_t>(ligne - 1)];
    l.viewport()->update();
  };
  const int reponse = f.Afficher(pres, static_cast<int>(libelles.size()));
  // The handler refers to the local drapeaux, so it is removed before this function returns.
  liste.OnClick = nullptr;
  if (reponse != 1) return false;
  coches = std::move(drapeaux);
  return true;
}

// Builds the default services afresh. Initialiser uses it both for the services in force and as
// the source of defaults given to Crochets.
TServices ServicesParDefaut() {
  TServices s;
  s.OuvrirNouveau = &OuvrirNouveauParDefaut;
  s.ParametresOuverts = [] { return FicParametre::FicheParametresPrincipale != nullptr; };
  return s;
}

}  // namespace

void Initialiser() {
  Traduction::AjouterTextes(TextesFicSelec);
  GarderOuvert = false;
  PlacerPresDuRect = true;
  Services = ServicesParDefaut();
  // Both menu services go through Instance and not Fiche, so asking whether the pop-up is visible,
  // or hiding it, does not create one.
  FicMenus::Services.SelectionVisible = [] { return Instance() && Instance()->isVisible(); };
  FicMenus::Services.MasquerSelection = [] {
    if (Instance()) Instance()->hide();
  };
  FicAffPermanenceEleve::Services.ChoisirCoches = &ChoisirCoches;
  Crochets::Declarer("FicSelec::Services", "zem_ui_menu_ecrans", Services,
                     {
                         ZEM_CROCHET_PAR_DEFAUT(TServices, OuvrirNouveau),
                         ZEM_CROCHET_PAR_DEFAUT(TServices, ParametresOuverts),
                     },
                     &ServicesParDefaut);
}

void Finaliser() {
  // The hooks that lead to the pop-up are removed before it is destroyed, so that no call through
  // them can reach it or create it again. The owned window is then released, and the borrowed
  // pointer cleared.
  FicMenus::Services.SelectionVisible = nullptr;
  FicMenus::Services.MasquerSelection = nullptr;
  FicAffPermanenceEleve::Services.ChoisirCoches = nullptr;
  FicheProgramme().reset();
  InstanceVar() = nullptr;
}

}  // namespace FicSelec
}  // namespace zem
