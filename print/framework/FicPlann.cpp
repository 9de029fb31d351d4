/*
 * Builds and runs the settings window for printing the plannings of teachers, classes, rooms or
 * courses. The controls read and write the shared planning settings directly, in the slot of the
 * kind being printed, so a change takes effect at once and closing the window does not undo it.
 * Construction makes the controls and their handlers, then loads the slot into them without firing
 * those handlers; afterwards clicks write the slot and, where the layout depends on them,
 * recompute the grids of the sheet and redraw the miniature. The run buttons just choose the
 * output and close with a modal result. The printing itself is the second function handed to the
 * print dispatcher by Installer. The kind must therefore be set before the window is built and
 * stay the same while it is open.
 */
#include "print/framework/FicPlann.h"

#include <QEvent>
#include <QLabel>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "framework/Traduction.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinAffPlanning.h"
#include "print/framework/ControlesImpression.h"
#include "print/framework/FicPParm.h"
#include "print/framework/VclCanva.h"
#include "print/framework/VclPrStp.h"
#include "print/framework/VclPrevi.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/vclprint.h"
#include "print/plannings/WinImpression.h"
#include "print/plannings/WinPrPla.h"
#include "store/Xi.h"
#include "ui/grids/planning/FicAffPlanning.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinEdit.h"

namespace zem {
namespace {

namespace U = WinPrUtl;
namespace PP = ParametresPlannings;
namespace CI = ControlesImpression;
using TPla = TypeParametresPlannings;

// Pairs each key with its French text. The keys mix several spellings of their prefix (FicPlann,
// Ficplann, FicPPARM, Ficpparm), and the calls below use each one exactly as it is written here,
// so renaming a key means changing both places. Some entries serve other windows and have no use
// in this one.
const Traduction::TTexte TextesFicPlann[] = {
    {"FicPlannPlanningProfesseurs", "Impression du planning des professeurs"},
    {"FicPlannPlanningClasses", "Impression du planning des classes"},
    {"FicPlannPlanningSalles", "Impression du planning des salles"},
    {"FicPlannPlanningCours", "Impression du planning des cours"},
    {"FicPlannImprimante", "Imprimante : "},
    {"FicPlannNbCopies", "Nombre de copies : "},
    {"FicPlannBtnConfigurer", "Configuration"},
    {"FicPlannChoix", "Données à imprimer"},
    {"FicPlannSelection", "Sélection"},
    {"FicPlannExtraction", "Extraction"},
    {"FicPlannTout", "Tout"},
    {"FicPlannJours", "Jours et heures"},
    {"FicPlannDe", "De"},
    {"FicPlannA", "à"},
    {"FicPlannContenuProfesseurs", "Contenu des cours des professeurs"},
    {"FicPlannContenuClasses", "Contenu des cours des classes"},
    {"FicPlannContenuSalles", "Contenu des cours des salles"},
    {"FicPlannContenuCours", "Contenu des cours"},
    {"FicPlannClasses", "Classes"},
    {"FicPlannSalles", "Salles"},
    {"FicPlannMatieres", "Matières"},
    {"FicPlannPonderations", "Pondérations"},
    {"FicPlannAlternances", "Alternances"},
    {"FicPlannSites", "Sites"},
    {"FicPlannLibelles", "Libellé du cours"},
    {"FicPlannGroupePrecise", "Grp. précisé"},
    {"FicPlannProfesseurs", "Professeurs"},
    {"FicPlannGroupesParties", "Groupes et parties"},
    {"FicPlannContenuDesCours", "Imprimer le contenu des cours"},
    {"FicPPARMNomCompletDesParties", "Nom complet des parties"},
    {"FicPParmGroupeOuPartie", "Groupes ou parties"},
    {"FicPParmUniquementLesParties", "Uniquement les parties"},
    {"FicPlannNom", "Nom"},
    {"FicPlannAbreviation", "Abréviation"},
    {"FicplannCoursAImprimer", "Périodes et cours à imprimer"},
    {"FicPlannBtnQueAnneeComplete", "Cours annuels uniquement"},
    {"FicPlannBtnAnneeCompleteAvec", "Tous les cours sur une seule grille"},
    {"FicPlannBtnAnneeCompleteAvecSeparement", "Une grille par période"},
    {"FicPlannMiseEnPage", "Mise en page"},
    {"FicPlannPaysage", "Paysage"},
    {"FicPlannPortrait", "Portrait"},
    {"FicPlannHeuresAxe", "Heures en abscisse"},
    {"FicPlannRessourcesAxe", "Ressources en abscisse"},
    {"FicPlannJourParPage", "Tous les jours sur une page"},
    {"FicPlannUnTableau", "Un tableau par jour"},
    {"FicPlannGrillesParPage", "Grilles par page : "},
    {"FicPlannRessourcesParGrille", "Ressources par grille : "},
    {"FicPlannMarges", "Marges (cm) : haut, bas, gauche, droite"},
    {"FicPlannLargeurTitres", "Largeur des titres (cm) : "},
    {"FicPlannPolice", "Police"},
    {"FicPlannTailles", "Taille des cours, minimale ; des noms, minimale"},
    {"FicPlannOptions", "Options"},
    {"FicPlannDateEtHeure", "Date et heure"},
    {"FicPlannNumeroPage", "Numéro de page"},
    {"FicPlannIndispo", "Indisponibilités"},
    {"FicPlannPeriodeDansTitre", "Période dans le titre"},
    {"FicPlannFondCouleur", "Fond en couleur"},
    {"FicPlannFondGris", "Fond monochrome"},
    {"FicPlannTexteCouleur", "Texte en couleur"},
    {"FicPlannSansFond", "Aucune"},
    {"FicPlannHoraireGrille", "Horaires sur la grille"},
    {"FicPlannHoraireCours", "Horaires dans les cours"},
    {"FicPlannHoraireSequences", "Numéros des séquences"},
    {"FicpparmModifierLesHorairesAImprimer", "Modifier les horaires"},
    {"FicPlannVitesse", "Vitesse"},
    {"FicPlannQualite", "Qualité"},
    {"FicPlannTitre", "Commentaire du titre : "},
    {"FicPlannPied", "Pied de page : "},
    {"FicPlannFermer", "Fermer"},
    {"FicPlannApercu", "Aperçu"},
    {"FicPlannImprimer", "Imprimer"},
    // The captions the council planning window shares with this one.
    {"FicPlannCaracteres", "Caractères"},
    {"FicPlannTailleTexteCours", "Taille du texte"},
    {"FicPlannTailleRessource", "Taille des noms"},
    {"FicPlannTaillePossible", "Souhaitée"},
    {"FicPlannTailleMinimale", "Minimale"},
    {"FicPlannSurGrille", "Sur la grille"},
    {"FicPlannParNumero", "Par numéro"},
    {"FicPlannCouleur", "Couleur"},
    {"FicPlannSansFontSur", "Aucune"},
    {"FicPlannFontGrisSur", "Fond monochrome"},
    {"FicPlannTexteEnCouleur", "Texte en couleur"},
    {"FicPlannFontEnCouleur", "Fond en couleur"},
    {"FicPlannTitreDePage", "Commentaire accolé au titre :"},
    {"FicPlannPiedDePage", "Pied de page :"},
    // And those the special plannings' window shares.
    {"FicPlannFormat", "Format : "},
    {"FicPlannGroupBoxChoix", "Classes à imprimer"},
    {"FicPlannPlageImpression", "Plage d'impression"},
    {"FicplannContenu", "Contenu"},
    {"FicPlannMargescm", "Marges (cm)"},
    {"FicPlannHaut", "Haut :"},
    {"FicPlannBas", "Bas :"},
    {"FicPlannGauche", "Gauche :"},
    {"FicPlannDroite", "Droite :"},
    {"FicplannOrientation", "Orientation"},
    {"FicplannLargeurDuTitreDesLignes", "Largeur du titre des lignes (cm) :"},
    {"FicplannDisposition", "Disposition"},
    {"FicplannNbr_de_ressources_par_bloc", "Nombre de ressources par grille :"},
    {"FicPlannBtnPrevoir", "Aperçu"},
    {"FicPlannCancelBtn", "Fermer"},
};

std::string TexteFicPlann(const char* cle) { return Traduction::Traduire(cle); }
// The remainder keeps the slot within 0 to 3, which is what lets FormCreate index its four titles
// without a check. Slots 0, 1, 2 and 3 stand for teachers, classes, rooms and courses.
std::size_t SlotFicPlann() { return PP::GenrePlanning % 4; }
// Gives the settings by reference, not a copy: whatever is assigned through it is changed for the
// print as well.
TPla& ReglagesFicPlann() { return PP::Parametres; }
template <class A>
auto& ChampFicPlann(A TPla::*c) {
  // The slot is looked up again at each call, so the handlers need not capture it. The reverse
  // also holds: if the kind changed while the window was open, the next click would write into
  // another slot than the one loaded.
  return (ReglagesFicPlann().*c)[SlotFicPlann()];
}

}  // namespace

TFicheImprimerPlannings::TFicheImprimerPlannings(QWidget* owner)
    : TXeSkinFormArrondie(owner, "Impression des plannings") {
  // The order of the two calls below matters: FormCreate shows, hides and fills controls that
  // exist only once Construire has run.
  setObjectName(QStringLiteral("FicheImprimerPlannings"));
  Construire();
  FormCreate();
}

TFicheImprimerPlannings::~TFicheImprimerPlannings() = default;

TXeSkinCheckBox* TFicheImprimerPlannings::Case(QWidget* parent, const char* nom, const char* cle,
                                               const char* legende,
                                               TOctetsPlannings TPla::*champ, bool inverse, int x,
                                               int y, int l) {
  // The box is given a function that finds its byte, not the byte's address, so loading and
  // clicking both reach the slot current at that moment. A null champ leaves the function empty.
  // With inverse set, a checked box stands for a 0 in the setting, as the "Sans..." fields need.
  std::function<std::uint8_t&()> octet;
  if (champ) octet = [champ]() -> std::uint8_t& { return ChampFicPlann(champ); };
  return cases_.Case(parent, nom, cle, legende, std::move(octet), inverse, x, y, l);
}

// A pair of radio buttons: the teachers written by name or by abbreviation.
std::pair<TXeRadioButton*, TXeRadioButton*> TFicheImprimerPlannings::NomOuAbreviation(
    QWidget* parent, const char* nomLibelle, const char* nomAbreviation,
    TOctetsPlannings TPla::*champ) {
  // The pair gets a panel of its own inside the group, as do the other independent radio choices
  // that share a group with another one. A further choice added to such a group should follow the
  // same pattern.
  auto* panneau = new QWidget(parent);
  panneau->setGeometry(465, 66, 160, 22);
  TXeRadioButton* libelle = CI::Radio(panneau, nomLibelle, "FicPlannNom", "", 0, 0, 60);
  TXeRadioButton* abreviation = CI::Radio(panneau, nomAbreviation, "FicPlannAbreviation", "", 60, 0, 100);
  for (TXeRadioButton* r : {libelle, abreviation})
    r->OnClick = [abreviation, champ](TXeCustomCBRB&) {
      // Both buttons share this handler, and it looks at the abbreviation button whichever one was
      // clicked. It therefore counts on the checked states being up to date before OnClick runs: a
      // click on the name button must find the other already unchecked to store 0.
      ChampFicPlann(champ) = abreviation->Checked() ? 1 : 0;
    };
  return {libelle, abreviation};
}

void TFicheImprimerPlannings::Construire() {
  QWidget* c = Client();
  SetClientSize(880, 636);
  Visualisation1 = new TVisualisation(c);
  Visualisation1->setObjectName(QStringLiteral("Visualisation1"));
  Visualisation1->setGeometry(645, 30, 230, 230);
  Visualisation1->SetTypeDessin(TVisualisation::Planning);
  // Makes one button of the bottom row: the caller gives the modal result and the horizontal
  // position, the row itself being placed by the panel that holds it.
  const auto bouton = [](QWidget* parent, const char* nom, const char* cle, int resultat, int x) {
    TXebsSkinButton* b = CI::Bouton(parent, nom, cle, "", resultat);
    b->move(x, 0);
    return b;
  };
  CI::Etiquette(c, nullptr, "FicPlannImprimante", "", 8, 6, 90);
  LabelImprimante1 = new QLabel(c);
  LabelImprimante1->setObjectName(QStringLiteral("LabelImprimante1"));
  LabelImprimante1->setGeometry(100, 6, 195, 20);
  CI::Etiquette(c, nullptr, "FicPlannNbCopies", "", 420, 6, 130);
  ComboBoxNumCopies = CI::Liste(c, "ComboBoxNumCopies", 560, 4, 60);
  CI::PreparerCopies(*ComboBoxNumCopies);
  // The result mrNone marks a button that leaves the window open; the same is used for the one
  // that edits the times.
  BtnConfigurer = CI::Bouton(c, "BtnConfigurer", "FicPlannBtnConfigurer", "", mrNone);
  BtnConfigurer->move(300, 3);
  connect(BtnConfigurer, &QAbstractButton::clicked, this, [this] { BtnConfigurer1Click(); });

  GroupBoxChoix = CI::Groupe(c, "GroupBoxChoix", "FicPlannChoix", 5, 30, 630, 45);
  RadioBtnSelection = CI::Radio(GroupBoxChoix, "RadioBtnSelection", "FicPlannSelection", "", 12, 18, 190);
  RadioBtnExtraction =
      CI::Radio(GroupBoxChoix, "RadioBtnExtraction", "FicPlannExtraction", "", 215, 18, 190);
  RadioBtnTotalite = CI::Radio(GroupBoxChoix, "RadioBtnTotalite", "FicPlannTout", "", 420, 18, 190);
  // Makes one handler per value. The choice is written twice: in the variable shared by the print
  // units, for the coming run, and in the slot, from which Charger shows it the next time.
  // Changing one without the other would make the window and the print disagree.
  const auto choix = [this](std::uint8_t v) {
    return [this, v](TXeCustomCBRB&) {
      U::ChoixRessourcesImprimees = v;
      ChampFicPlann(&TPla::ChoixDonnees) = v;
      ActualiserBoutonsImpression();
    };
  };
  RadioBtnSelection->OnClick = choix(U::ChoixSelection);
  RadioBtnExtraction->OnClick = choix(U::ChoixExtraction);
  RadioBtnTotalite->OnClick = choix(U::ChoixTout);

  GroupBoxJours = CI::Groupe(c, "GroupBoxJours", "FicPlannJours", 5, 80, 630, 70);
  // The number of checked days decides how many grids go on the sheet when all days share a page,
  // hence the new layout. The run buttons follow because they need at least one day: unchecking
  // the last one disables both.
  const CI::TCasesJours jours = CI::CasesJours(GroupBoxJours, 10, 18, [this](int d, bool coche) {
    ReglagesFicPlann().Jour(d, SlotFicPlann()) = coche ? 1 : 0;
    Disposer();
    ActualiserBoutonsImpression();
  });
  // The boxes come back in the fixed order Monday to Sunday. Charger lists them in that same order
  // when it shows the days, so the two lists must change together.
  LundiPlanning = jours[0], MardiPlanning = jours[1], MercrediPlanning = jours[2];
  JeudiPlanning = jours[3], VendrediPlanning = jours[4], SamediPlanning = jours[5];
  DimanchePlanning = jours[6];
  CI::Etiquette(GroupBoxJours, nullptr, "FicPlannDe", "", 10, 42, 30);
  DebutHeure = CI::Liste(GroupBoxJours, "DebutHeure", 40, 40, 80);
  CI::Etiquette(GroupBoxJours, nullptr, "FicPlannA", "", 130, 42, 20);
  FinHeure = CI::Liste(GroupBoxJours, "FinHeure", 150, 40, 80);
  // The places stored here are put back by Charger as list indices with no conversion, so place 0
  // is the first item of its list. Adding or removing a leading item in either list would shift
  // what is printed.
  CI::LierPlage(*DebutHeure, *FinHeure, [](int debut, int fin) {
    ChampFicPlann(&TPla::PremierePlace) = debut;
    ChampFicPlann(&TPla::DernierePlace) = fin;
  });

  // What the courses show, by the kind printed (the boxes say what is
  // written; the settings hold what is left out).
  ContenuProfesseurs = CI::Groupe(c, "ContenuProfesseurs", "FicPlannContenuProfesseurs", 5, 155, 630, 94);
  ContenirProfClasse = Case(ContenuProfesseurs, "ContenirProfClasse", "FicPlannClasses", "",
                            &TPla::SansClassesProf, true, 10, 18, 140);
  ContenirProfSalle = Case(ContenuProfesseurs, "ContenirProfSalle", "FicPlannSalles", "",
                           &TPla::SansSallesProf, true, 160, 18, 140);
  ContenirProfMatiere = Case(ContenuProfesseurs, "ContenirProfMatiere", "FicPlannMatieres", "",
                             &TPla::SansMatieresProf, true, 310, 18, 140);
  ContenirProfPond = Case(ContenuProfesseurs, "ContenirProfPond", "FicPlannPonderations", "",
                          &TPla::SansPonderationsProf, true, 460, 18, 140);
  ContenirProfAlt = Case(ContenuProfesseurs, "ContenirProfAlt", "FicPlannAlternances", "",
                         &TPla::SansAlternancesProf, true, 10, 42, 140);
  ContenirProfSite = Case(ContenuProfesseurs, "ContenirProfSite", "FicPlannSites", "",
                          &TPla::SansSitesProf, true, 160, 42, 140);
  ContenirProfLibelleCours = Case(ContenuProfesseurs, "ContenirProfLibelleCours",
                                  "FicPlannLibelles", "", &TPla::SansLibelleCoursProf, true, 310, 42, 140);
  ContenirProfesseurGroupe = Case(ContenuProfesseurs, "ContenirProfesseurGroupe",
                                  "FicPlannGroupePrecise", "", &TPla::GroupePrecise, false, 460, 42, 140);
  // SansNomCompletParties is shared by the full-name boxes of the teachers', classes' and rooms'
  // groups, as GroupePrecise is by several controls. They do not collide, because each kind has
  // its own slot and just one of these groups is visible for a given kind.
  ContenirProfClasseComplet =
      Case(ContenuProfesseurs, "ContenirProfClasseComplet", "FicPPARMNomCompletDesParties", "",
           &TPla::SansNomCompletParties, true, 10, 66, 168);
  // The four content groups lie on the same rectangle, one over the other. FormCreate leaves
  // visible the one of the kind printed, so a group that is moved or resized should take the other
  // three with it.
  ContenuClasses = CI::Groupe(c, "ContenuClasses", "FicPlannContenuClasses", 5, 155, 630, 94);
  ContenirClasseProf = Case(ContenuClasses, "ContenirClasseProf", "FicPlannProfesseurs", "",
                            &TPla::SansProfsClasse, true, 10, 18, 140);
  ContenirClasseGroupeOuPartie =
      Case(ContenuClasses, "ContenirClasseGroupeOuPartie", "FicPlannGroupesParties", "",
           &TPla::SansGroupesOuPartiesClasse, true, 160, 18, 140);
  ContenirClasseSalle = Case(ContenuClasses, "ContenirClasseSalle", "FicPlannSalles", "",
                             &TPla::SansSallesClasse, true, 310, 18, 140);
  ContenirClasseMatiere = Case(ContenuClasses, "ContenirClasseMatiere", "FicPlannMatieres", "",
                               &TPla::SansMatieresClasse, true, 460, 18, 140);
  ContenirClassePond = Case(ContenuClasses, "ContenirClassePond", "FicPlannPonderations", "",
                            &TPla::SansPonderationsClasse, true, 10, 42, 140);
  ContenirClasseAlt = Case(ContenuClasses, "ContenirClasseAlt", "FicPlannAlternances", "",
                           &TPla::SansAlternancesClasse, true, 160, 42, 140);
  ContenirClasseSite = Case(ContenuClasses, "ContenirClasseSite", "FicPlannSites", "",
                            &TPla::SansSitesClasse, true, 310, 42, 140);
  ContenirClasseLibelleCours = Case(ContenuClasses, "ContenirClasseLibelleCours",
                                    "FicPlannLibelles", "", &TPla::SansLibelleCoursClasse, true, 460, 42, 140);
  ContenirClasseLibellePartieComplet =
      Case(ContenuClasses, "ContenirClasseLibellePartieComplet", "FicPPARMNomCompletDesParties", "",
           &TPla::SansNomCompletParties, true, 10, 66, 168);
  // A group named on a course, or only its parts; the teachers by name or
  // by abbreviation.
  PanelRadioBtn1 = new QWidget(ContenuClasses);
  PanelRadioBtn1->setObjectName(QStringLiteral("PanelRadioBtn1"));
  PanelRadioBtn1->setGeometry(180, 66, 285, 22);
  ContenirClasseGroupe =
      CI::Radio(PanelRadioBtn1, "ContenirClasseGroupe", "FicPParmGroupeOuPartie", "", 0, 0, 135);
  ContenirClasseUniquementPartie = CI::Radio(PanelRadioBtn1, "ContenirClasseUniquementPartie",
                                             "FicPParmUniquementLesParties", "", 135, 0, 150);
  // One choice fills two bytes, so both are rewritten at each click and cannot end up both set:
  // "Uniquement les parties" gives UniquementParties 1 and GroupePrecise 0, the other button gives
  // 0 and 1.
  for (TXeRadioButton* r : {ContenirClasseGroupe, ContenirClasseUniquementPartie})
    r->OnClick = [this](TXeCustomCBRB&) {
      ChampFicPlann(&TPla::UniquementParties) = ContenirClasseUniquementPartie->Checked();
      ChampFicPlann(&TPla::GroupePrecise) = ContenirClasseGroupe->Checked();
    };
  std::tie(ContenirClasseProfLibelle, ContenirClasseProfAbreviation) =
      NomOuAbreviation(ContenuClasses, "ContenirClasseProfLibelle", "ContenirClasseProfAbreviation",
                       &TPla::AbreviationProfsClasse);
  ContenuSalles = CI::Groupe(c, "ContenuSalles", "FicPlannContenuSalles", 5, 155, 630, 94);
  ContenirSalleProf = Case(ContenuSalles, "ContenirSalleProf", "FicPlannProfesseurs", "",
                           &TPla::SansProfsSalle, true, 10, 18, 140);
  ContenirSalleClasse = Case(ContenuSalles, "ContenirSalleClasse", "FicPlannClasses", "",
                             &TPla::SansClassesSalle, true, 160, 18, 140);
  ContenirSalleMatiere = Case(ContenuSalles, "ContenirSalleMatiere", "FicPlannMatieres", "",
                              &TPla::SansMatieresSalle, true, 310, 18, 140);
  ContenirSallePond = Case(ContenuSalles, "ContenirSallePond", "FicPlannPonderations", "",
                           &TPla::SansPonderationsSalle, true, 460, 18, 140);
  ContenirSalleAlt = Case(ContenuSalles, "ContenirSalleAlt", "FicPlannAlternances", "",
                          &TPla::SansAlternancesSalle, true, 10, 42, 140);
  ContenirSalleSite = Case(ContenuSalles, "ContenirSalleSite", "FicPlannSites", "",
                           &TPla::SansSitesSalle, true, 160, 42, 140);
  ContenirSalleLibelleCours = Case(ContenuSalles, "ContenirSalleLibelleCours", "FicPlannLibelles",
                                   "", &TPla::SansLibelleCoursSalle, true, 310, 42, 140);
  ContenirSalleGroupe = Case(ContenuSalles, "ContenirSalleGroupe", "FicPlannGroupePrecise", "",
                             &TPla::GroupePrecise, false, 460, 42, 140);
  ContenirSalleClasseComplet =
      Case(ContenuSalles, "ContenirSalleClasseComplet", "FicPPARMNomCompletDesParties", "",
           &TPla::SansNomCompletParties, true, 10, 66, 168);
  std::tie(ContenirSalleProfLibelle, ContenirSalleProfAbreviation) =
      NomOuAbreviation(ContenuSalles, "ContenirSalleProfLibelle", "ContenirSalleProfAbreviation",
                       &TPla::AbreviationProfsSalle);
  // The boxes others depend on.
  for (TXeSkinCheckBox* b : {ContenirProfClasse, ContenirClasseGroupeOuPartie, ContenirSalleClasse,
                             ContenirClasseProf, ContenirSalleProf}) {
    // The handler made by Case, which writes the byte, is copied before it is replaced. The new
    // one calls that copy and then updates the boxes that depend on this one. Without the copy the
    // click would no longer reach the setting. This loop must stay after the creation of the boxes
    // it names.
    auto ecrire = b->OnClick;
    b->OnClick = [this, ecrire](TXeCustomCBRB& s) {
      ecrire(s);
      Dependances();
    };
  }
  ContenuCours = CI::Groupe(c, "ContenuCours", "FicPlannContenuCours", 5, 155, 630, 94);
  BtnContenuDesCours = Case(ContenuCours, "BtnContenuDesCours", "FicPlannContenuDesCours", "",
                            &TPla::AvecContenuCours, false, 10, 18, 300);

  GroupBoxCoursAImprimer =
      CI::Groupe(c, "GroupBoxCoursAImprimer", "FicplannCoursAImprimer", 645, 265, 230, 90);
  BtnQueAnneeComplete = CI::Radio(GroupBoxCoursAImprimer, "BtnQueAnneeComplete",
                                  "FicPlannBtnQueAnneeComplete", "", 10, 18, 215);
  BtnAnneeCompleteAvec = CI::Radio(GroupBoxCoursAImprimer, "BtnAnneeCompleteAvec",
                                   "FicPlannBtnAnneeCompleteAvec", "", 10, 42, 215);
  BtnAnneeCompleteAvecSeparement = CI::Radio(GroupBoxCoursAImprimer, "BtnAnneeCompleteAvecSeparement",
                                             "FicPlannBtnAnneeCompleteAvecSeparement", "", 10, 66, 215);
  // Three choices are held in two bytes: annual courses alone gives 1 and 0, a grid per period
  // gives 0 and 1, and all courses on one grid gives 0 and 0. There is no byte for the last one,
  // so Charger selects it when the other two are zero.
  for (TXeRadioButton* r : {BtnQueAnneeComplete, BtnAnneeCompleteAvec, BtnAnneeCompleteAvecSeparement})
    r->OnClick = [this](TXeCustomCBRB&) {
      ChampFicPlann(&TPla::CoursAnnuelsSeulement) = BtnQueAnneeComplete->Checked();
      ChampFicPlann(&TPla::UneGrilleParPeriode) = BtnAnneeCompleteAvecSeparement->Checked();
    };

  auto* mise = CI::Groupe(c, "GroupBoxMiseEnPage", "FicPlannMiseEnPage", 5, 254, 630, 120);
  BtnPaysagePlanning = CI::Radio(mise, "BtnPaysagePlanning", "FicPlannPaysage", "", 10, 18, 110);
  BtnPortraitPlanning = CI::Radio(mise, "BtnPortraitPlanning", "FicPlannPortrait", "", 125, 18, 110);
  // Orientation goes through Orienter and not a plain assignment, since the printer, the margins
  // and the layout must all follow.
  BtnPaysagePlanning->OnClick = [this](TXeCustomCBRB&) { Orienter(false); };
  BtnPortraitPlanning->OnClick = [this](TXeCustomCBRB&) { Orienter(true); };
  auto* axe = new QWidget(mise);
  axe->setGeometry(250, 16, 370, 24);
  RadioButtonHeureAxeHorizontal =
      CI::Radio(axe, "RadioButtonHeureAxeHorizontal", "FicPlannHeuresAxe", "", 0, 2, 180);
  RadioButtonRessourceAxeHorizontal =
      CI::Radio(axe, "RadioButtonRessourceAxeHorizontal", "FicPlannRessourcesAxe", "", 185, 2, 180);
  // The axis takes part in the layout of several grids on a page and decides whether the row
  // titles have a width, so both axis buttons end with Disposer.
  RadioButtonHeureAxeHorizontal->OnClick = [this](TXeCustomCBRB&) {
    ChampFicPlann(&TPla::HeuresEnAbscisse) = 1;
    Disposer();
  };
  RadioButtonRessourceAxeHorizontal->OnClick = [this](TXeCustomCBRB&) {
    ChampFicPlann(&TPla::HeuresEnAbscisse) = 0;
    Disposer();
  };
  // These two boxes are made by Case so that they are loaded with the others, but their handlers
  // are then replaced by ones that also recompute the layout.
  JourParPage = Case(mise, "JourParPage", "FicPlannJourParPage", "", &TPla::TousJoursSurUnePage, false,
                     10, 44, 220);
  UnTableau = Case(mise, "UnTableau", "FicPlannUnTableau", "", &TPla::GrilleUnique, true, 250, 44, 220);
  JourParPage->OnClick = [this](TXeCustomCBRB& s) {
    ChampFicPlann(&TPla::TousJoursSurUnePage) = s.Checked() ? 1 : 0;
    Disposer();
  };
  UnTableau->OnClick = [this](TXeCustomCBRB& s) {
    // The box says "one table per day" while the field says "a single grid", so the value is
    // turned round here as the inverse flag does for loading. Checked stores 0, unchecked stores
    // 1.
    ChampFicPlann(&TPla::GrilleUnique) = s.Checked() ? 0 : 1;
    Disposer();
  };
  CI::Etiquette(mise, nullptr, "FicPlannGrillesParPage", "", 10, 70, 130);
  NbBloc = CI::Liste(mise, "NbBloc", 140, 68, 50);
  // The items are the numbers 1 to 6 in order, so an index is the number less one. Charger,
  // Disposer and NbBloc1Change all rely on that shift.
  for (int n = 1; n <= 6; ++n) NbBloc->AjouterElement(std::to_string(n));
  NbBloc->OnChange = [this](TXebsSkinComboBox&) { NbBloc1Change(); };
  CI::Etiquette(mise, nullptr, "FicPlannRessourcesParGrille", "", 210, 70, 150);
  BoxNbRessource = CI::Liste(mise, "BoxNbRessource", 360, 68, 60);
  for (int n = 1; n <= 100; ++n) BoxNbRessource->AjouterElement(std::to_string(n));
  BoxNbRessource->OnChange = [this](TXebsSkinComboBox& b) {
    // Index 0 is one resource, so index 24 stores 25. The number of resources in a grid does not
    // affect how many grids the sheet holds; redrawing the miniature is enough.
    ChampFicPlann(&TPla::RessourcesParGrille) = b.ItemIndex() + 1;
    Miniature();
  };
  LabelLargeurTitreLignes = CI::Etiquette(mise, "LabelLargeurTitreLignes", "FicPlannLargeurTitres", "", 432, 70, 140);
  EditTailleNoms = CI::EditionMillimetres(mise, "EditTailleNoms", 573, 68);
  // The width is checked when the field is left, not at each keystroke, so a half-typed number is
  // not corrected under the user's hands.
  EditTailleNoms->OnExit = [this](TXebsSkinEdit&) {
    // The titles of the grids across the sheet share its width.
    const bool portrait = ChampFicPlann(&TPla::Portrait) != 0;
    const std::int32_t grilles = portrait ? ChampFicPlann(&TPla::NombreX) : ChampFicPlann(&TPla::NombreY);
    const std::int32_t lu = CI::ValeurMillimetres(*EditTailleNoms);
    // The width of the sheet is 210 millimetres upright and 297 on its side. The bound also
    // depends on the number of grids, which Disposer must have put in the slot beforehand.
    const std::int32_t v = PP::BornerLargeurTitres(lu, portrait ? 210 : 297, grilles);
    // The text is rewritten just when the bound changed the value. The slot then receives the
    // bounded width, so what is shown and what is printed agree.
    if (v != lu) EditTailleNoms->SetText(CI::TexteMillimetres(v));
    ChampFicPlann(&TPla::LargeurTitreLignes) = v;
  };
  CI::Etiquette(mise, nullptr, "FicPlannMarges", "", 10, 94, 260);
  // Each pair of margins within two thirds of the side it lies on.
  Marges = std::make_unique<CI::TEditionMarges>(
      mise,
      [](CI::TEditionMarges::TCote cote) -> std::int32_t& {
        switch (cote) {
          case CI::TEditionMarges::Haut: return ChampFicPlann(&TPla::MargeHaut);
          case CI::TEditionMarges::Bas: return ChampFicPlann(&TPla::MargeBas);
          case CI::TEditionMarges::Gauche: return ChampFicPlann(&TPla::MargeGauche);
          case CI::TEditionMarges::Droite: break;
        }
        // The right margin is returned after the switch so that the function has a reference to
        // give on every path. The caller writes through this reference, straight into the slot.
        return ChampFicPlann(&TPla::MargeDroite);
      },
      [](bool verticale) {
        const bool portrait = ChampFicPlann(&TPla::Portrait) != 0;
        // A side is 297 when its direction matches the orientation, otherwise 210. Upright, the
        // top and bottom margins share 2 * 297 / 3 = 198 and the left and right ones 2 * 210 / 3 =
        // 140; on its side the sheet swaps the two limits. The orientation is read at each call,
        // so the limits follow a turn of the sheet.
        return 2 * (verticale == portrait ? 297 : 210) / 3;
      },
      [this](const CI::TMarges&) { Miniature(); });
  // These members point to the very edits that Marges holds. Marge depends on this when it
  // compares pointers to find which side an edit belongs to.
  MaskEditHaut = Marges->Edition(CI::TEditionMarges::Haut);
  MaskEditBas = Marges->Edition(CI::TEditionMarges::Bas);
  MaskEditGauche = Marges->Edition(CI::TEditionMarges::Gauche);
  MaskEditDroite = Marges->Edition(CI::TEditionMarges::Droite);
  MaskEditHaut->move(280, 92);
  MaskEditBas->move(340, 92);
  MaskEditGauche->move(400, 92);
  MaskEditDroite->move(460, 92);

  auto* police = CI::Groupe(c, "GroupBoxPolice", "FicPlannPolice", 5, 379, 630, 70);
  NomDuFont = CI::Liste(police, "NomDuFont", 10, 18, 200);
  NomDuFont->OnChange = [](TXebsSkinComboBox& b) {
    // The name is cut at 255 before it is stored, the same cut as for the title's comment and the
    // footer further down.
    ChampFicPlann(&TPla::Police).Assigner(b.Element(b.ItemIndex()).substr(0, 255));
  };
  CI::Etiquette(police, nullptr, "FicPlannTailles", "", 220, 18, 400);
  TailleStandard = CI::Liste(police, "TailleStandard", 220, 40, 50);
  TailleMinimale = CI::Liste(police, "TailleMinimale", 280, 40, 50);
  TailleStandardLegende = CI::Liste(police, "TailleStandardLegende", 350, 40, 50);
  TailleMinimaleLegende = CI::Liste(police, "TailleMinimaleLegende", 410, 40, 50);
  // The callback receives the sizes themselves, not indices. Charger takes one off to select them,
  // so the size lists must start at 1 without gaps: size 9 is the item at index 8.
  CI::LierTailles(*TailleStandard, *TailleMinimale, [](std::int32_t t, std::int32_t m) {
    ChampFicPlann(&TPla::TailleTexte) = t;
    ChampFicPlann(&TPla::TailleTexteMin) = m;
  });
  CI::LierTailles(*TailleStandardLegende, *TailleMinimaleLegende, [](std::int32_t t, std::int32_t m) {
    ChampFicPlann(&TPla::TailleNoms) = t;
    ChampFicPlann(&TPla::TailleNomsMin) = m;
  });

  auto* options = CI::Groupe(c, "GroupBoxOptions", "FicPlannOptions", 5, 454, 630, 112);
  // This box and the three after it are not inverted: the setting says what is printed, so checked
  // stores 1. The content boxes above mostly work the other way round.
  DateEtHoraire = Case(options, "DateEtHoraire", "FicPlannDateEtHeure", "", &TPla::DateEtHeure, false,
                       10, 18, 140);
  NumeroDePage = Case(options, "NumeroDePage", "FicPlannNumeroPage", "", &TPla::NumeroPage, false,
                      160, 18, 140);
  Indispo = Case(options, "Indispo", "FicPlannIndispo", "", &TPla::Indisponibilites, false, 310, 18,
                 140);
  NomPeriodeDansTitre = Case(options, "NomPeriodeDansTitre", "FicPlannPeriodeDansTitre", "",
                             &TPla::PeriodeDansTitre, false, 460, 18, 160);
  auto* couleurs = new QWidget(options);
  couleurs->setGeometry(10, 40, 610, 22);
  FondCouleurSur = CI::Radio(couleurs, "FondCouleurSur", "FicPlannFondCouleur", "", 0, 0, 150);
  FondGrisSur = CI::Radio(couleurs, "FondGrisSur", "FicPlannFondGris", "", 150, 0, 150);
  TexteCouleurSur = CI::Radio(couleurs, "TexteCouleurSur", "FicPlannTexteCouleur", "", 300, 0, 150);
  SansFondSur = CI::Radio(couleurs, "SansFondSur", "FicPlannSansFond", "", 450, 0, 150);
  // Whichever button is clicked, all four bytes are rewritten from the four buttons, so the one
  // left behind is cleared in the same click. Writing just the new one would leave two set, and
  // Charger would then show the first in its own order of tests.
  for (TXeRadioButton* r : {FondCouleurSur, FondGrisSur, TexteCouleurSur, SansFondSur})
    r->OnClick = [this](TXeCustomCBRB&) {
      ChampFicPlann(&TPla::SansFond) = SansFondSur->Checked();
      ChampFicPlann(&TPla::FondGris) = FondGrisSur->Checked();
      ChampFicPlann(&TPla::TexteCouleur) = TexteCouleurSur->Checked();
      ChampFicPlann(&TPla::FondCouleur) = FondCouleurSur->Checked();
    };
  auto* horaires = new QWidget(options);
  horaires->setGeometry(10, 62, 470, 22);
  HoraireDetaille1 = CI::Radio(horaires, "HoraireDetaille1", "FicPlannHoraireGrille", "", 0, 0, 150);
  HoraireDetaille2 = CI::Radio(horaires, "HoraireDetaille2", "FicPlannHoraireCours", "", 150, 0, 160);
  HoraireDetaille3 = CI::Radio(horaires, "HoraireDetaille3", "FicPlannHoraireSequences", "", 312, 0, 158);
  // Two bytes hold three choices. Times on the grid gives 1 and 0, times in the courses gives 0
  // and 1, and the sequence numbers give 0 and 0, which is how Charger recognises them.
  for (TXeRadioButton* r : {HoraireDetaille1, HoraireDetaille2, HoraireDetaille3})
    r->OnClick = [this](TXeCustomCBRB&) {
      ChampFicPlann(&TPla::HoraireSurGrille) = HoraireDetaille1->Checked();
      ChampFicPlann(&TPla::HoraireDansCours) = HoraireDetaille2->Checked();
    };
  BtnModifierHoraire =
      CI::Bouton(options, "BtnModifierHoraire", "FicpparmModifierLesHorairesAImprimer", "", mrNone);
  BtnModifierHoraire->setGeometry(480, 62, 140, 22);
  connect(BtnModifierHoraire, &QAbstractButton::clicked, this,
          [] { CI::ModifierHorairesImpression(); });
  auto* priorite = new QWidget(options);
  priorite->setGeometry(10, 84, 300, 22);
  LaVitesse = CI::Radio(priorite, "LaVitesse", "FicPlannVitesse", "", 0, 0, 100);
  LaQualite = CI::Radio(priorite, "LaQualite", "FicPlannQualite", "", 150, 0, 100);
  // One handler serves both buttons, and quality has no field of its own: it is PrioriteVitesse at
  // 0.
  LaVitesse->OnClick = LaQualite->OnClick = [this](TXeCustomCBRB&) {
    ChampFicPlann(&TPla::PrioriteVitesse) = LaVitesse->Checked();
  };

  CI::Etiquette(c, nullptr, "FicPlannTitre", "", 8, 574, 150);
  TitreDePage = new TXebsSkinEdit(c);
  TitreDePage->setObjectName(QStringLiteral("TitreDePage"));
  TitreDePage->setGeometry(160, 572, 180, 22);
  TitreDePage->SetMaxLength(100);
  // Qt emits textEdited for the user's typing and not when a program sets the text. Filling the
  // field in Charger therefore does not write back to the slot. The connection to the footer below
  // works the same way.
  connect(TitreDePage, &QLineEdit::textEdited, this,
          [this] { ChampFicPlann(&TPla::Commentaire).Assigner(TitreDePage->Text().substr(0, 255)); });
  CI::Etiquette(c, nullptr, "FicPlannPied", "", 350, 574, 100);
  PieddePage1 = new TXebsSkinEdit(c);
  PieddePage1->setObjectName(QStringLiteral("PieddePage1"));
  PieddePage1->setGeometry(450, 572, 180, 22);
  connect(PieddePage1, &QLineEdit::textEdited, this,
          [this] { ChampFicPlann(&TPla::PiedDePage).Assigner(PieddePage1->Text().substr(0, 255)); });

  auto* boutons = new QWidget(c);
  boutons->setObjectName(QStringLiteral("PanelBoutons"));
  boutons->setGeometry(180, 604, 450, 26);
  // The results tell the opener how the window ended: mrCancel for closing, mrYes for the preview
  // and mrOk for printing. The click handlers connected below set the same values again, so a
  // change has to be made in both places.
  CancelBtn = bouton(boutons, "CancelBtn", "FicPlannFermer", mrCancel, 0);
  BtnPrevoir = bouton(boutons, "BtnPrevoir", "FicPlannApercu", mrYes, 115);
  BtnImprimerPlanning = bouton(boutons, "BtnImprimerPlanning", "FicPlannImprimer", mrOk, 230);
  connect(CancelBtn, &QAbstractButton::clicked, this, [this] { SetModalResult(mrCancel); });
  connect(BtnPrevoir, &QAbstractButton::clicked, this, [this] { BtnPrevoirClick(); });
  connect(BtnImprimerPlanning, &QAbstractButton::clicked, this,
          [this] { BtnImprimerPlanningClick(); });
  // Comes last because it is given the whole window: a control created after this call would not
  // be among those it can reach.
  CI::Traduire(this);
}

// Settles what depends on the kind printed. The title and the visible content group are chosen
// here once, for the life of the window, which is why the kind must be known before the window is
// created.
void TFicheImprimerPlannings::FormCreate() {
  const std::size_t k = SlotFicPlann();
  const char* titres[] = {"FicPlannPlanningProfesseurs", "FicPlannPlanningClasses",
                          "FicPlannPlanningSalles", "FicPlannPlanningCours"};
  SetCaption(TexteFicPlann(titres[k]));
  ContenuProfesseurs->setVisible(k == 0);
  ContenuClasses->setVisible(k == 1);
  ContenuSalles->setVisible(k == 2);
  ContenuCours->setVisible(k == 3);
  CI::MontrerImprimante(*LabelImprimante1, nullptr);
  // The hour lists are filled before Charger, which selects their items by index and needs them to
  // be there.
  FicPParm::RemplirHoraires(*DebutHeure, true);
  FicPParm::RemplirHoraires(*FinHeure, false);
  Charger();
  // Comes after Charger so that the buttons are judged on the days and the choice of resources as
  // they stand once loaded.
  ActualiserBoutonsImpression();
}

// Copies the slot into the controls. Radio buttons and option boxes are set without notification,
// so their handlers do not run and write back values while the other buttons of the same choice
// still hold old states. What those handlers would have refreshed is called by hand: Dependances
// and, at the end, Disposer.
void TFicheImprimerPlannings::Charger() {
  TPla& s = ReglagesFicPlann();
  const std::size_t k = SlotFicPlann();
  // A group named on a course is written unless the set says otherwise:
  // a set without either choice of the parts opens with it.
  if (s.GroupePrecise[k] == 0 && s.UniquementParties[k] == 0) s.GroupePrecise[k] = 1;
  // Must follow the default just given to GroupePrecise, since some of the boxes loaded here show
  // that byte.
  cases_.ChargerSansNotification();
  (s.UniquementParties[k] ? ContenirClasseUniquementPartie : ContenirClasseGroupe)
      ->SetCheckedSansNotification(true);
  (s.AbreviationProfsClasse[k] ? ContenirClasseProfAbreviation : ContenirClasseProfLibelle)
      ->SetCheckedSansNotification(true);
  (s.AbreviationProfsSalle[k] ? ContenirSalleProfAbreviation : ContenirSalleProfLibelle)
      ->SetCheckedSansNotification(true);
  (s.CoursAnnuelsSeulement[k]  ? BtnQueAnneeComplete
   : s.UneGrilleParPeriode[k] ? BtnAnneeCompleteAvecSeparement
                              : BtnAnneeCompleteAvec)
      ->SetCheckedSansNotification(true);
  // The boxes were loaded without their handlers, so the ones that refine another still have to be
  // opened or closed. Their checked states must be in place first.
  Dependances();
  // The day boxes by the base's first day; the days not worked cannot be
  // chosen.
  CI::MontrerJours({LundiPlanning, MardiPlanning, MercrediPlanning, JeudiPlanning, VendrediPlanning,
                    SamediPlanning, DimanchePlanning},
                   [&s, k](int d) -> std::uint8_t& { return s.Jour(d, k); });
  // A choice with nothing to print gives way to the next that has some.
  CI::MontrerChoixDonnees({RadioBtnSelection, RadioBtnExtraction, RadioBtnTotalite},
                          {"FicPlannSelection", "FicPlannExtraction", "FicPlannTout"},
                          s.ChoixDonnees[k]);
  // The stored places serve directly as indices, unlike the counts and sizes below, which start at
  // 1 and lose one.
  DebutHeure->SetItemIndex(s.PremierePlace[k]);
  FinHeure->SetItemIndex(s.DernierePlace[k]);
  (s.Portrait[k] ? BtnPortraitPlanning : BtnPaysagePlanning)->SetCheckedSansNotification(true);
  (s.HeuresEnAbscisse[k] ? RadioButtonHeureAxeHorizontal : RadioButtonRessourceAxeHorizontal)
      ->SetCheckedSansNotification(true);
  // The bounds are applied before the shift, so the index stays within the list: a stored 0 shows
  // as 1, at index 0, and a stored 9 shows as 6, at index 5. The number of resources is treated
  // alike, between 1 and 100.
  NbBloc->SetItemIndex(std::clamp(s.GrillesParPage[k], 1, 6) - 1);
  BoxNbRessource->SetItemIndex(std::clamp(s.RessourcesParGrille[k], 1, 100) - 1);
  EditTailleNoms->SetText(CI::TexteMillimetres(s.LargeurTitreLignes[k]));
  // Margins within two thirds of the sheet they lie on.
  Marges->Charger();
  TailleStandard->SetItemIndex(s.TailleTexte[k] - 1);
  TailleMinimale->SetItemIndex(s.TailleTexteMin[k] - 1);
  TailleStandardLegende->SetItemIndex(s.TailleNoms[k] - 1);
  TailleMinimaleLegende->SetItemIndex(s.TailleNomsMin[k] - 1);
  RemplirPolices();
  (s.FondGris[k] ? FondGrisSur : s.TexteCouleur[k] ? TexteCouleurSur : s.SansFond[k] ? SansFondSur
                                                                                     : FondCouleurSur)
      ->SetCheckedSansNotification(true);
  (s.HoraireSurGrille[k] ? HoraireDetaille1 : s.HoraireDansCours[k] ? HoraireDetaille2
                                                                     : HoraireDetaille3)
      ->SetCheckedSansNotification(true);
  (s.PrioriteVitesse[k] ? LaVitesse : LaQualite)->SetCheckedSansNotification(true);
  TitreDePage->SetText(s.Commentaire[k].str());
  PieddePage1->SetText(s.PiedDePage[k].str());
  // Has to be last: it reads the all-days box and the grid count back from the controls, writes
  // the resulting numbers of grids into the slot, and redraws the miniature with the margins
  // loaded above.
  Disposer();
}

// The printer's fonts, the set's chosen (the first when the printer lacks it).
void TFicheImprimerPlannings::RemplirPolices() {
  CI::RemplirPolices(*NomDuFont, ChampFicPlann(&TPla::Police).str());
}

// After the printer's set-up the window takes what it changed: orientation
// (the margins turning with it), fonts, copies and the printer's name.
void TFicheImprimerPlannings::BtnConfigurer1Click() {
  TZemPrinterSetup().Execute();
  // For the printer 1 means on its side, in agreement with Orienter, and any other value is taken
  // as upright.
  const bool portrait = ZemPrinter().GetOrientation() != 1;
  (portrait ? BtnPortraitPlanning : BtnPaysagePlanning)->SetCheckedSansNotification(true);
  // Called explicitly because the radio button was changed without notification. If the printer's
  // orientation is still that of the slot, the margins are left as they are.
  Orienter(portrait);
  RemplirPolices();
  // The printer may report no copies; at least 1 is kept. The shared number is set before the list
  // is asked to show the copies.
  U::NombreCopies = std::max(1, ZemPrinter().GetCopies());
  CI::MontrerCopies(*ComboBoxNumCopies);
  CI::MontrerImprimante(*LabelImprimante1, nullptr);
  show();
}

// The boxes that refine another are open only while it is written.
void TFicheImprimerPlannings::Dependances() {
  // A box counts when it is both open and checked. A closed box keeps its check mark, but must not
  // open the boxes that refine it.
  const auto selon = [](TXeSkinCheckBox* b) { return b->isEnabled() && b->Checked(); };
  const bool classes = selon(ContenirProfClasse);
  ContenirProfClasseComplet->setEnabled(classes);
  ContenirProfesseurGroupe->setEnabled(classes);
  const bool parties = selon(ContenirClasseGroupeOuPartie);
  ContenirClasseLibellePartieComplet->setEnabled(parties);
  ContenirClasseGroupe->setEnabled(parties);
  ContenirClasseUniquementPartie->setEnabled(parties);
  const bool classesSalle = selon(ContenirSalleClasse);
  ContenirSalleClasseComplet->setEnabled(classesSalle);
  ContenirSalleGroupe->setEnabled(classesSalle);
  // The choice between name and abbreviation has a meaning only when the teachers are written, so
  // each pair follows the check mark of its teachers' box. Closing a pair does not change the
  // stored choice, which is found again when the box is checked.
  ContenirClasseProfLibelle->setEnabled(ContenirClasseProf->Checked());
  ContenirClasseProfAbreviation->setEnabled(ContenirClasseProf->Checked());
  ContenirSalleProfLibelle->setEnabled(ContenirSalleProf->Checked());
  ContenirSalleProfAbreviation->setEnabled(ContenirSalleProf->Checked());
}

// Works out how many grids the sheet holds across and down. These two numbers have no control of
// their own: they are derived here from the days, the axis, the orientation and the grid count.
// Each handler that changes one of these must therefore end with this call.
void TFicheImprimerPlannings::Disposer() {
  TPla& s = ReglagesFicPlann();
  const std::size_t k = SlotFicPlann();
  const bool tous = JourParPage->Checked();
  // Each control is open just in the mode that reads it: the grid count when the days are on
  // separate pages, and one table per day when they share a page.
  NbBloc->setEnabled(!tous);
  UnTableau->setEnabled(tous);
  PP::TGrillesFeuille g;
  if (tous) {
    std::int32_t jours = 0;
    // Each comparison adds 0 or 1, so any non-zero byte counts as one day. With Monday to Friday
    // checked, the layout is asked for 5 days.
    for (int d = 1; d <= 7; ++d) jours += s.Jour(d, k) != 0;
    g = PP::DisposerJoursSurUnePage(jours, s.GrilleUnique[k] != 0, s.Portrait[k] != 0);
  } else {
    // The count comes from the list and not from the slot, so it is the bounded number on show,
    // from 1 to 6, once Charger has selected an item.
    g = PP::DisposerGrillesParPage(NbBloc->ItemIndex() + 1, s.HeuresEnAbscisse[k] != 0);
  }
  // Stored before the call to Miniature below, which reads the two numbers from the slot.
  s.NombreX[k] = g.X;
  s.NombreY[k] = g.Y;
  // The rows' titles have a width only with the hours across.
  EditTailleNoms->setEnabled(s.HeuresEnAbscisse[k] != 0);
  LabelLargeurTitreLignes->setEnabled(s.HeuresEnAbscisse[k] != 0);
  Miniature();
}

// The miniature shows the sheet as the set lays it out.
void TFicheImprimerPlannings::Miniature() {
  const TPla& s = ReglagesFicPlann();
  const std::size_t k = SlotFicPlann();
  Visualisation1->SetFormat(s.Portrait[k] ? TVisualisation::Portrait : TVisualisation::Paysage);
  // The miniature's word is the opposite of the setting's: with the hours along the abscissa it
  // gets Ordonnee, the axis left to the resources, and with the resources across it gets Abscisse.
  Visualisation1->SetOrientation(s.HeuresEnAbscisse[k] ? TVisualisation::Ordonnee
                                                       : TVisualisation::Abscisse);
  Visualisation1->SetNombreX(s.NombreX[k]);
  Visualisation1->SetNombreY(s.NombreY[k]);
  Visualisation1->SetNombreRessources(s.RessourcesParGrille[k]);
  Visualisation1->SetMargeHaut(s.MargeHaut[k]);
  Visualisation1->SetMargeBas(s.MargeBas[k]);
  Visualisation1->SetMargeGauche(s.MargeGauche[k]);
  Visualisation1->SetMargeDroite(s.MargeDroite[k]);
}

// Brings the printer, the slot, the margins and the layout to one orientation. It serves both the
// radio buttons and the return from the printer's set-up, so it must accept an orientation that is
// already the current one.
void TFicheImprimerPlannings::Orienter(bool Portrait) {
  TPla& s = ReglagesFicPlann();
  const std::size_t k = SlotFicPlann();
  // The printer is told even when the slot already agrees, since its own orientation may differ
  // from the one stored for this kind. 0 is upright and 1 is on its side.
  ZemPrinter().SetOrientation(Portrait ? 0 : 1);
  if ((s.Portrait[k] != 0) != Portrait) {
    // The margins turn with the sheet, bounded by its new sides.
    s.Portrait[k] = Portrait ? 1 : 0;
    // The slot already holds the new orientation at this point, and must, because the limits given
    // to Marges are computed from it. Going from upright to on its side, the limit of the top and
    // bottom pair falls from 198 to 140. The test around this keeps a repeated call from turning
    // the margins twice.
    Marges->Tourner();
  }
  s.Portrait[k] = Portrait ? 1 : 0;
  Disposer();
}

void TFicheImprimerPlannings::Marge(TXebsSkinMaskEdit* Edit) {
  // Looks for the side whose edit is the one given and applies that margin alone. The loop needs
  // the four sides to be consecutive values with Haut first and Droite last. An edit that is none
  // of the four has no effect.
  for (int c = CI::TEditionMarges::Haut; c <= CI::TEditionMarges::Droite; ++c)
    if (Marges->Edition(static_cast<CI::TEditionMarges::TCote>(c)) == Edit)
      Marges->Appliquer(static_cast<CI::TEditionMarges::TCote>(c));
}

void TFicheImprimerPlannings::NbBloc1Change() {
  const bool portrait = ChampFicPlann(&TPla::Portrait) != 0;
  // The grid count is bounded using the width of the row titles and that of the sheet. The title
  // width is read from the field itself, so a value typed there counts even before it has been
  // stored.
  const std::int32_t n = PP::BornerGrillesParPage(NbBloc->ItemIndex() + 1,
                                                  CI::ValeurMillimetres(*EditTailleNoms), portrait ? 210 : 297);
  // Brings the result back into the list's range before selecting it: 7 would become 6, at index
  // 5. The next line stores what the list now shows, so the slot and the control hold the same
  // number.
  NbBloc->SetItemIndex(std::clamp(n, 1, 6) - 1);
  ChampFicPlann(&TPla::GrillesParPage) = NbBloc->ItemIndex() + 1;
  Disposer();
}

// Both run buttons need something to print and at least one day checked. The test uses the slot
// and not the boxes, so the handlers that call it write their change first.
void TFicheImprimerPlannings::ActualiserBoutonsImpression() {
  bool jour = false;
  for (int d = 1; d <= 7; ++d) jour = jour || ReglagesFicPlann().Jour(d, SlotFicPlann()) != 0;
  const bool possible = FicPlann::NombreRessources() > 0 && jour;
  BtnImprimerPlanning->setEnabled(possible);
  BtnPrevoir->setEnabled(possible);
}

void TFicheImprimerPlannings::FormActivate() {
  CI::MontrerCopies(*ComboBoxNumCopies);
  // The print buttons keep their rule: nothing to print enables neither.
  ActualiserBoutonsImpression();
}

bool TFicheImprimerPlannings::event(QEvent* e) {
  // The base class handles the event first and its answer is returned unchanged; the code below
  // adds to the handling without consuming the event.
  const bool r = TXeSkinFormArrondie::event(e);
  // The flag lets FormActivate run at the first activation and not at later ones, such as coming
  // back from another window. It is set before the call, so an activation arriving during
  // FormActivate does not start it again.
  if (e->type() == QEvent::WindowActivate && !activee_) {
    activee_ = true;
    FormActivate();
  }
  return r;
}

void TFicheImprimerPlannings::Lancer(bool Imprimante, int Resultat) {
  // The destination, printer or preview, is set before the modal result, because the opener may
  // start the run as soon as the window has closed.
  CI::Diriger(Imprimante, false);
  SetModalResult(Resultat);
}

// The two run buttons differ in the destination and in the result: the preview gives mrYes and the
// printer mrOk.
void TFicheImprimerPlannings::BtnPrevoirClick() { Lancer(false, mrYes); }
void TFicheImprimerPlannings::BtnImprimerPlanningClick() { Lancer(true, mrOk); }

namespace FicPlann {

std::int32_t NombreRessources() {
  // The planning of courses counts the articles of the list behind the planning display; the other
  // kinds ask the print utilities. That second count is made with ChoixTout whatever radio button
  // is checked, so switching between selection, extraction and all does not change it.
  if (PP::GenrePlanning == 3)
    return static_cast<std::int32_t>(Xi::NombreArticles(WinAffPlanning::RessourcesPlanning()));
  return U::NombreRessourcesAImprimer(U::ChoixTout);
}

void Installer() {
  // Registers two things under the address of the print function: how to make and show the window,
  // and what to run for it. The first lambda is empty because the constructor has already prepared
  // everything, and the second passes on the modal result.
  WinImpression::DefinirFenetre(
      &WinImpression::ImprimerPlannings,
      {FabriqueFenetre<TFicheImprimerPlannings>([](TFicheImprimerPlannings&, std::int32_t) {},
                                                [](TFicheImprimerPlannings& f) { return f.ShowModal(); }),
       [] { WinPrPla::ImprimerPlannings(); }});
}

void Initialiser() {
  // The texts must be added before a window is created, since the captions are looked up by key
  // while it is being built.
  Traduction::AjouterTextes(TextesFicPlann);
  // The day checked by default is the one the planning display shows.
  PP::Services.IndexJourAffiche = [] { return FicAffPlanning::JourPlanning; };
  Installer();
}

}  // namespace FicPlann

}  // namespace zem
