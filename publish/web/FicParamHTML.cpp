/*
 * Edits the settings for publishing timetables as web pages, then starts the publication, a
 * preview or a regeneration. The controls write straight into the block ParametresHTML::Parametres
 * as they change, at the place of the current slot, not when a button is pressed. Construire binds
 * controls to offsets, FormCreate fits texts and layout to the context, FormShow loads the stored
 * values and FormActivate shows the content group of the kind published. Publish and preview save
 * the print settings before copying the web ones over them. Installer registers the dialog for
 * both modes with WinImpression.
 */
#include "publish/web/FicParamHTML.h"

#include <QShowEvent>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinParametreEtablissementSites.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinCalendrier.h"
#include "print/framework/FicPParm.h"
#include "print/framework/VclCanva.h"
#include "print/framework/VclPrevi.h"
#include "print/framework/WinPParm.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/vclprint.h"
#include "print/plannings/WinImpression.h"
#include "publish/web/FicHTML.h"
#include "publish/web/PagesHTML.h"
#include "publish/web/ParametresHTML.h"
#include "publish/web/WinHTML.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinEdit.h"
#include "ui/skin/XebsSkinPageControl.h"

namespace zem {

namespace U = WinPrUtl;
namespace CI = ControlesImpression;
namespace H = ParametresHTML;
using CI::Bouton;
using CI::Etiquette;
using CI::Groupe;
using CI::Liste;
using CI::Radio;

namespace {

const Traduction::TTexte TextesFicParamHTML[] = {
    {"FicParamHTMLPublierSurInternet", "Publication sur Internet"},
    {"FicParamHTMLPublicationProfs", "Publication des emplois du temps des professeurs"},
    {"FicParamHTMLPublicationClasses", "Publication des emplois du temps des classes"},
    {"FicParamHTMLPublicationEleves", "Publication des emplois du temps des élèves"},
    {"FicParamHTMLCheckBoxOptionHTML_EcraserFichierProfs",
     "Remplacer les emplois du temps déjà publiés de ces professeurs"},
    {"FicParamHTMLCheckBoxOptionHTML_EcraserFichierClasses",
     "Remplacer les emplois du temps déjà publiés de ces classes"},
    {"FicParamHTMLCheckBoxOptionHTML_EcraserFichierEleves",
     "Remplacer les emplois du temps déjà publiés de ces élèves"},
    {"FicParamHTMLBtnPublierRegenerationHTML", "Régénérer"},
    {"FicParamHTMLGenererLesZems", "Publier"},
    {"FicParamHTMLApercuAvantGeneration", "Aperçu"},
    {"FicParamHTMLBtnAnnuler", "Fermer"},
    {"FicParamHTMLGroupBoxChoix", "Données à publier"},
    {"FicParamHTMLSelection", "Sélection"},
    {"FicParamHTMLExtraction", "Extraction"},
    {"FicParamHTMLTout", "Tout"},
    {"FicParamHTMLTabbedNoteBookPages0", "Contenu"},
    {"FicParamHTMLTabbedNoteBookPages1", "Mise en page"},
    {"FicParamHTMLTabbedNoteBookPages2", "Police"},
    {"FicParamHTMLTabbedNoteBookPages3", "Options"},
    {"FicParamHTMLStrJourAImp", "Jours et heures à publier"},
    {"FicParamHTMLStrDu", "Du"},
    {"FicParamHTMLStrAu", "au"},
    {"FicParamHTMLBtnZoneUtile", "Ajuster automatiquement la plage publiée"},
    {"FicParamHTMLLabelTitreDePage", "Commentaire du titre :"},
    {"FicParamHTMLLabelPiedDePage", "Pied de page :"},
    {"FicParamHTMLPeriodes", "Périodes"},
    {"FicParamHTMLRemplacerAnneeParPeriode",
     "Remplacer les emplois du temps de l'année déjà publiés par ceux des périodes"},
    {"FicParamHTMLRemplacerPeriodeParAnnee",
     "Remplacer les emplois du temps des périodes déjà publiés par celui de l'année"},
    {"FicParamHTMLContenuDesCours", "Contenu des cours"},
    {"FicParamHTMLStrContClas", "Classes"},
    {"FicParamHTMLStrContSall", "Salles"},
    {"FicParamHTMLStrContMat", "Matières"},
    {"FicParamHTMLPonderations", "Pondérations"},
    {"FicParamHTMLAlternances", "Alternances"},
    {"FicParamHTMLSites", "Sites"},
    {"FicParamHTMLNomCompletDesParties", "Nom complet des parties"},
    {"FicParamHTMLContenuProf", "Professeurs"},
    {"FicParamHTMLStrMarges", "Marges (cm)"},
    {"FicParamHTMLStrHaut", "Haut :"},
    {"FicParamHTMLStrBas", "Bas :"},
    {"FicParamHTMLStrGauche", "Gauche :"},
    {"FicParamHTMLStrDroite", "Droite :"},
    {"FicParamHTMLStrOrientation", "Orientation"},
    {"FicParamHTMLStrPortrait", "Portrait"},
    {"FicParamHTMLStrPaysage", "Paysage"},
    {"FicParamHTMLOptionsCaracteres", "Police"},
    {"FicParamHTMLOptionsTailles", "Taille de la police des cours"},
    {"FicParamHTMLStrTailleStd", "Souhaitée :"},
    {"FicParamHTMLStrTailleMin", "Minimale :"},
    {"FicParamHTMLGroupBoxEntete", "En-tête"},
    {"FicParamHTMLDateEtHoraire", "Date et heure"},
    {"FicParamHTMLNumeroDePage", "Numéro de page"},
    {"FicParamHTMLGroupBoxCouleur", "Couleur des cours"},
    {"FicParamHTMLSansFontSur", "Aucune"},
    {"FicParamHTMLFontGrisSur", "Fond gris"},
    {"FicParamHTMLTextCouleurSur", "Texte en couleur"},
    {"FicParamHTMLFontCouleurSur", "Fond en couleur"},
    {"FicParamHTMLGroupBoxMiseEnPage", "Lignes"},
    {"FicParamHTMLGrilleDZem", "Grille"},
    {"FicParamHTMLGroupBoxContenu", "Indisponibilités"},
    {"FicParamHTMLIndispo", "Indisponibilités"},
    {"FicParamHTMLGroupBoxHoraire", "Horaires"},
    {"FicpparmJour", "Jours"},
    {"FicParamHTMLTLun", "Lundi"},
    {"FicParamHTMLMar", "Mardi"},
    {"FicParamHTMLMer", "Mercredi"},
    {"FicParamHTMLJeu", "Jeudi"},
    {"FicParamHTMLVen", "Vendredi"},
    {"FicParamHTMLSam", "Samedi"},
    {"FicParamHTMLHoraireDetaille1", "Sur la grille"},
    {"FicParamHTMLHoraireDetaille2", "Dans les cours"},
    {"FicParamHTMLHoraireDetaille3", "Par séquence"},
    {"FicParamHTMLGroupBoxOptProf", "Informations des professeurs"},
    {"FicParamHTMLProfDuree", "Durée"},
    {"FicParamHTMLProfAHE", "AHE"},
    {"FicParamHTMLProfHSA", "HSA"},
    {"FicParamHTMLLesclassesdontilestprofesseurprincipal",
     "Les classes dont il est professeur principal"},
    {"FicParamHTMLGroupBoxOptClasse", "Informations des classes"},
    {"FicParamHTMLClasseProfPrincipal", "Professeur principal"},
    {"FicParamHTMLTLun", "Lundi"},
    {"FicParamHTMLMar", "Mardi"},
    {"FicParamHTMLMer", "Mercredi"},
    {"FicParamHTMLJeu", "Jeudi"},
    {"FicParamHTMLVen", "Vendredi"},
    {"FicParamHTMLSam", "Samedi"},
    {"FicParamHTMLUnZemParPage", "Un emploi du temps par page"},
};

// The print type of the current list display: 1 teachers, 2 classes,
// 3 students, 4 groups, 5 rooms.
std::uint8_t TypeListe() { return WinAffichage::TypeListeAffichee; }

// Read afresh at each use: the flag belongs to the print, not to the dialog, and decides its mode.
bool Regeneration() { return U::RegenerationWeb; }

QWidget* Panneau(QWidget* parent, const char* nom, int x, int y, int l, int h) {
  auto* p = new QWidget(parent);
  p->setObjectName(VersQString(nom));
  p->setGeometry(x, y, l, h);
  return p;
}

// The kind the pictures go to: in regeneration, that of the first page
// drawn again.
std::uint8_t GenrePublie() {
  // The regeneration list can be empty even in that mode; the current publication kind then
  // serves, as it does outside regeneration.
  if (Regeneration() && !FicHTML::FichiersARegenerer.empty())
    return FicHTML::FichiersARegenerer.front().GenrePublication;
  return WinHTML::GenrePublicationCourant();
}

// Counts the worked days among the seven of the base. With five of them set the answer is 5, and
// the day lists get the ranks 0 to 4.
std::int32_t NombreJours() {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  std::int32_t n = 0;
  for (int j = 0; j < 7; ++j)
    if (infos.JoursOuvres[j]) ++n;
  return n;
}

}  // namespace

// Construire must come first, since FormCreate captions, hides and moves the controls it makes.
// The stored values wait for the first show.
TFicheParametresHTML::TFicheParametresHTML(QWidget* owner)
    : TXeSkinFormArrondie(owner, "Publication sur Internet") {
  setObjectName(QStringLiteral("FicheParametresHTML"));
  Construire();
  FormCreate();
}

TFicheParametresHTML::~TFicheParametresHTML() = default;

// The print kinds 0, 1 and 2 have a slot each; kind 3 and those above share slot 3, so kind 5
// reads and writes slot 3.
int TFicheParametresHTML::Slot() const {
  return std::min<int>(WinPParm::GenreImpressionCourant, 3);
}

// An offset names the first of a run of bytes, one for each slot: offset 20 in slot 2 is byte 22
// of the block. The answer is a reference, so assigning to it changes the stored setting at once.
std::uint8_t& TFicheParametresHTML::Octet(std::uint32_t offset) const {
  return H::Parametres[offset + static_cast<std::uint32_t>(Slot())];
}

// The side's number is the index in marges_: top, bottom, left, right. The margin callback and
// AfficherParametres rely on the same order.
std::int32_t& TFicheParametresHTML::Marge(CI::TEditionMarges::TCote c) {
  return marges_[static_cast<std::size_t>(c)];
}

// Redraws the small page from the stored orientation and axes and from the margins as the editor
// shows them. It does nothing until both the preview and the margins editor exist, as the first is
// built before the second.
void TFicheParametresHTML::Miniature() {
  if (!Visualisation1 || !Marges) return;
  const bool portrait = H::Octet(H::Parametres, H::OffsetPortrait, Slot()) == 1;
  Visualisation1->SetFormat(portrait ? TVisualisation::Portrait : TVisualisation::Paysage);
  // Byte 132 set means hours along the horizontal axis, the choice of
  // RadioButtonHeureAxeHorizontal; 0 means the other radio button.
  Visualisation1->SetOrientation(Octet(132) ? TVisualisation::Ordonnee : TVisualisation::Abscisse);
  const CI::TMarges& m = Marges->Montrees();
  Visualisation1->SetMargeHaut(m.Haut);
  Visualisation1->SetMargeBas(m.Bas);
  Visualisation1->SetMargeGauche(m.Gauche);
  Visualisation1->SetMargeDroite(m.Droite);
}

// Creates the controls and attaches their handlers. The settings are shown later, by
// AfficherParametres, mostly through calls that do not notify, so that loading a value does not
// write it back.
void TFicheParametresHTML::Construire() {
  QWidget* c = Client();
  // A box bound to a byte of the slot.
  const auto lie = [this](QWidget* parent, const char* nom, const char* cle, const char* texte,
                          std::uint32_t offset, bool inverse, int x, int y, int l = 250) {
    // The lambda keeps the offset, not the byte's address, so the slot is worked out at each
    // access.
    return cases_.Case(parent, nom, cle, texte,
                       [this, offset]() -> std::uint8_t& { return Octet(offset); }, inverse, x, y,
                       l);
  };
  // A box bound to one byte of the whole block (the replacement slots).
  const auto lieSeul = [this](QWidget* parent, const char* nom, const char* cle,
                              const char* texte, std::uint32_t offset, int x, int y) {
    // No slot is added here: the offset is the byte itself, so the four slots share the same
    // replacement settings.
    return cases_.Case(parent, nom, cle, texte,
                       [offset]() -> std::uint8_t& { return H::Parametres[offset]; }, false, x, y,
                       250);
  };

  GroupBoxChoix = Groupe(c, "GroupBoxChoix", "FicParamHTMLGroupBoxChoix", 5, 4, 573, 45);
  RadioBtnSelection =
      Radio(GroupBoxChoix, "RadioBtnSelection", "FicParamHTMLSelection", "Sélection", 12, 18, 180);
  RadioBtnExtraction = Radio(GroupBoxChoix, "RadioBtnExtraction", "FicParamHTMLExtraction",
                             "Extraction", 200, 18, 180);
  RadioBtnTotalite =
      Radio(GroupBoxChoix, "RadioBtnTotalite", "FicParamHTMLTout", "Tout", 390, 18, 180);
  // The value is written by the button that ends up checked; a click that leaves a button
  // unchecked changes nothing.
  const auto choix = [](std::uint8_t v) {
    return [v](TXeCustomCBRB& s) {
      if (s.Checked()) U::ChoixRessourcesImprimees = v;
    };
  };
  RadioBtnSelection->OnClick = choix(U::ChoixSelection);
  RadioBtnExtraction->OnClick = choix(U::ChoixExtraction);
  RadioBtnTotalite->OnClick = choix(U::ChoixTout);

  GroupBoxPeriode = Groupe(c, "GroupBoxPeriode", "FicParamHTMLPeriodes", 5, 52, 573, 82);
  // These two buttons choose between one grid for the year and one grid for each period.
  // ChoisirPeriodes stores the choice and adjusts the boxes that depend on it.
  RBAnneeComplete = Radio(GroupBoxPeriode, "RBAnneeComplete", "FicpparmBtnAnneeCompleteAvec",
                          "Tous les cours sur une seule grille", 10, 16, 400);
  RBParPeriode = Radio(GroupBoxPeriode, "RBParPeriode", "FicpparmBtnAnneeCompleteAvecSeparement",
                       "Une grille par période", 10, 36, 400);
  CheckBoxRemplaceHTML = lie(GroupBoxPeriode, "CheckBoxRemplaceHTML",
                             "FicParamHTMLRemplacerAnneeParPeriode", "", 3568, false, 10, 56, 550);
  // Bound to the same byte 3568 as the box above. ConfigurerPeriodes shows one of the two,
  // according to whether the whole year is selected, so the byte has one visible editor at a time.
  CheckBoxOptionHTML_EcraserFichier = lie(GroupBoxPeriode, "CheckBoxOptionHTML_EcraserFichier",
                                          nullptr, "", 3568, false, 10, 16, 550);
  RBAnneeComplete->OnClick = [this](TXeCustomCBRB& s) {
    if (s.Checked()) ChoisirPeriodes(false);
  };
  RBParPeriode->OnClick = [this](TXeCustomCBRB& s) {
    if (s.Checked()) ChoisirPeriodes(true);
  };

  PageControl = new TXebsSkinPageControl(c);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  auto* t1 = new TXebsSkinTabSheet(PageControl, "Contenu");
  auto* t2 = new TXebsSkinTabSheet(PageControl, "Mise en page");
  auto* t3 = new TXebsSkinTabSheet(PageControl, "Police");
  auto* t4 = new TXebsSkinTabSheet(PageControl, "Options");
  t1->SetCaption(Traduction::Traduire("FicParamHTMLTabbedNoteBookPages0"));
  t2->SetCaption(Traduction::Traduire("FicParamHTMLTabbedNoteBookPages1"));
  t3->SetCaption(Traduction::Traduire("FicParamHTMLTabbedNoteBookPages2"));
  t4->SetCaption(Traduction::Traduire("FicParamHTMLTabbedNoteBookPages3"));

  // "Contenu".
  GroupBoxPlageImpression =
      Groupe(t1, "GroupBoxPlageImpression", "FicParamHTMLStrJourAImp", 5, 3, 561, 66);
  Etiquette(GroupBoxPlageImpression, "LabelJourDebut", "FicParamHTMLStrDu", "Du", 10, 18, 25);
  LeJourAuDebut = Liste(GroupBoxPlageImpression, "LeJourAuDebut", 35, 16, 100);
  Etiquette(GroupBoxPlageImpression, "LabelJourFin", "FicParamHTMLStrAu", "au", 140, 18, 20);
  LeJourALaFin = Liste(GroupBoxPlageImpression, "LeJourALaFin", 162, 16, 100);
  Etiquette(GroupBoxPlageImpression, "LabelDebutHeure", "WinConstDe", "de", 275, 18, 20);
  DebutHeure = Liste(GroupBoxPlageImpression, "DebutHeure", 297, 16, 80);
  Etiquette(GroupBoxPlageImpression, "LabelFinHeure", "WinConstA", "à", 385, 18, 15);
  FinHeure = Liste(GroupBoxPlageImpression, "FinHeure", 402, 16, 80);
  // Days are stored from 1 while the list counts from 0: choosing the first to the fifth day
  // stores 1 and 5. AfficherParametres takes the 1 off again.
  CI::LierPlage(*LeJourAuDebut, *LeJourALaFin, [this](int d, int f) {
    H::FixerEntier(H::Parametres, H::OffsetJourDebut, Slot(), d + 1);
    H::FixerEntier(H::Parametres, H::OffsetJourFin, Slot(), f + 1);
  });
  // Hours are stored as the list's own index, without the shift applied to days.
  CI::LierPlage(*DebutHeure, *FinHeure, [this](int d, int f) {
    H::FixerEntier(H::Parametres, H::OffsetHeureDebut, Slot(), d);
    H::FixerEntier(H::Parametres, H::OffsetHeureFin, Slot(), f);
  });
  BtnZoneUtile = lie(GroupBoxPlageImpression, "BtnZoneUtile", "FicParamHTMLBtnZoneUtile",
                     "Ajuster automatiquement la plage publiée", 76, false, 10, 42, 400);

  // The three content groups, one shown for the kind published.
  ContenuProfesseurs =
      Groupe(t1, "ContenuProfesseurs", "FicParamHTMLContenuDesCours", 5, 72, 561, 100);
  ContenirProfMatiere = lie(ContenuProfesseurs, "ContenirProfMatiere", "FicParamHTMLStrContMat",
                            "Matières", 20, true, 10, 16, 120);
  ContenirProfPond = lie(ContenuProfesseurs, "ContenirProfPond", "FicParamHTMLPonderations",
                         "Pondérations", 24, true, 10, 36, 120);
  ContenirProfAlt = lie(ContenuProfesseurs, "ContenirProfAlt", "FicParamHTMLAlternances",
                        "Alternances", 3480, true, 10, 56, 120);
  ContenirProfClasse = lie(ContenuProfesseurs, "ContenirProfClasse", "FicParamHTMLStrContClas",
                           "Classes", 12, true, 140, 16, 110);
  // Byte 3492 is also bound to the full-name boxes of the class and room groups. One of these
  // groups is shown at a time, so a change made in one applies to the same slot in the others.
  ContenirProfClasseComplet =
      lie(ContenuProfesseurs, "ContenirProfClasseComplet", "FicParamHTMLNomCompletDesParties",
          "Nom complet des parties", 3492, true, 150, 36, 200);
  // Byte 3552 is shared with ContenirSalleGroupe and with the class group's radio pair, which also
  // keeps byte 3572 opposite to it.
  ContenirProfesseurGroupe = lie(ContenuProfesseurs, "ContenirProfesseurGroupe",
                                 "FicPParmGroupePrecise", "Groupe précisé", 3552, false, 150, 56,
                                 200);
  ContenirProfSalle = lie(ContenuProfesseurs, "ContenirProfSalle", "FicParamHTMLStrContSall",
                          "Salles", 16, true, 360, 16, 120);
  ContenirProfLibelleCours = lie(ContenuProfesseurs, "ContenirProfLibelleCours",
                                 "FicPParmLibelleCours", "Libellé du cours", 3512, true, 360, 36,
                                 180);
  ContenirProfSite =
      lie(ContenuProfesseurs, "ContenirProfSite", "FicParamHTMLSites", "Sites", 3500, true, 360,
          56, 120);

  ContenuClasses = Groupe(t1, "ContenuClasses", "FicParamHTMLContenuDesCours", 5, 72, 561, 100);
  ContenirClasseMatiere = lie(ContenuClasses, "ContenirClasseMatiere", "FicParamHTMLStrContMat",
                              "Matières", 40, true, 10, 16, 120);
  ContenirClassePond = lie(ContenuClasses, "ContenirClassePond", "FicParamHTMLPonderations",
                           "Pondérations", 44, true, 10, 36, 120);
  ContenirClasseAlt = lie(ContenuClasses, "ContenirClasseAlt", "FicParamHTMLAlternances",
                          "Alternances", 3484, true, 10, 56, 120);
  ContenirClasseProf = lie(ContenuClasses, "ContenirClasseProf", "FicParamHTMLContenuProf",
                           "Professeurs", 28, true, 140, 16, 110);
  QWidget* profsClasses = Panneau(ContenuClasses, "PanelProfsClasses", 150, 36, 150, 20);
  ContenirClasseProfLibelle =
      Radio(profsClasses, "ContenirClasseProfLibelle", "FicPPARMNom", "Nom", 0, 0, 60);
  ContenirClasseProfAbreviation = Radio(profsClasses, "ContenirClasseProfAbreviation",
                                        "FicPPARMContenuProfAbreviation", "Abréviation", 60, 0,
                                        90);
  ContenirClasseSalle = lie(ContenuClasses, "ContenirClasseSalle", "FicParamHTMLStrContSall",
                            "Salles", 36, true, 140, 56, 110);
  ContenirClasseGroupeOuPartie =
      lie(ContenuClasses, "ContenirClasseGroupeOuPartie", "FicpparmGroupesEtParties",
          "Groupes et parties", 32, true, 310, 16, 200);
  QWidget* parties = Panneau(ContenuClasses, "PanelRadioBtn1", 320, 36, 240, 20);
  ContenirClasseGroupe = Radio(parties, "ContenirClasseGroupe", "FicPParmGroupeOuPartie",
                               "Groupe ou partie", 0, 0, 120);
  ContenirClasseUniquementPartie =
      Radio(parties, "ContenirClasseUniquementPartie", "FicPParmUniquementLesParties",
            "Uniquement les parties", 120, 0, 120);
  ContenirClasseLibellePartieComplet =
      lie(ContenuClasses, "ContenirClasseLibellePartieComplet", "FicPPARMNomCompletDesParties",
          "Nom complet des parties", 3492, true, 320, 56, 200);
  ContenirClasseLibelleCours = lie(ContenuClasses, "ContenirClasseLibelleCours",
                                   "FicPParmLibelleCours", "Libellé du cours", 3516, true, 10, 76,
                                   180);
  ContenirClasseSite = lie(ContenuClasses, "ContenirClasseSite", "FicParamHTMLSites", "Sites",
                           3504, true, 140, 76, 110);
  // The pair shares byte 3524: 0 for the name, 1 for the abbreviation. The room group does the
  // same with byte 3528.
  ContenirClasseProfLibelle->OnClick = [this](TXeCustomCBRB& s) {
    if (s.Checked()) Octet(3524) = 0;
  };
  ContenirClasseProfAbreviation->OnClick = [this](TXeCustomCBRB& s) {
    if (s.Checked()) Octet(3524) = 1;
  };
  // Both bytes are written together so that one of them is set and the other clear: 3552 = 1 and
  // 3572 = 0 for group or part, the reverse for parts alone.
  ContenirClasseGroupe->OnClick = [this](TXeCustomCBRB& s) {
    if (!s.Checked()) return;
    Octet(3552) = 1;
    Octet(3572) = 0;
  };
  ContenirClasseUniquementPartie->OnClick = [this](TXeCustomCBRB& s) {
    if (!s.Checked()) return;
    Octet(3552) = 0;
    Octet(3572) = 1;
  };

  ContenuSalles = Groupe(t1, "ContenuSalles", "FicParamHTMLContenuDesCours", 5, 72, 561, 100);
  ContenirSalleMatiere = lie(ContenuSalles, "ContenirSalleMatiere", "FicParamHTMLStrContMat",
                             "Matières", 64, true, 10, 16, 120);
  ContenirSallePond = lie(ContenuSalles, "ContenirSallePond", "FicParamHTMLPonderations",
                          "Pondérations", 68, true, 10, 36, 120);
  ContenirSalleAlt = lie(ContenuSalles, "ContenirSalleAlt", "FicParamHTMLAlternances",
                         "Alternances", 3488, true, 10, 56, 120);
  ContenirSalleProf = lie(ContenuSalles, "ContenirSalleProf", "FicParamHTMLContenuProf",
                          "Professeurs", 56, true, 140, 16, 110);
  QWidget* profsSalles = Panneau(ContenuSalles, "PanelProfsSalles", 150, 36, 150, 20);
  ContenirSalleProfLibelle =
      Radio(profsSalles, "ContenirSalleProfLibelle", "FicPPARMNom", "Nom", 0, 0, 60);
  ContenirSalleProfAbreviation = Radio(profsSalles, "ContenirSalleProfAbreviation",
                                       "FicPPARMContenuProfAbreviation", "Abréviation", 60, 0,
                                       90);
  ContenirSalleClasse = lie(ContenuSalles, "ContenirSalleClasse", "FicParamHTMLStrContClas",
                            "Classes", 60, true, 310, 16, 110);
  ContenirSalleClasseComplet =
      lie(ContenuSalles, "ContenirSalleClasseComplet", "FicParamHTMLNomCompletDesParties",
          "Nom complet des parties", 3492, true, 320, 36, 200);
  ContenirSalleGroupe = lie(ContenuSalles, "ContenirSalleGroupe", "FicPParmGroupePrecise",
                            "Groupe précisé", 3552, false, 320, 56, 200);
  ContenirSalleLibelleCours = lie(ContenuSalles, "ContenirSalleLibelleCours",
                                  "FicPParmLibelleCours", "Libellé du cours", 3520, true, 10, 76,
                                  180);
  ContenirSalleSite = lie(ContenuSalles, "ContenirSalleSite", "FicParamHTMLSites", "Sites", 3508,
                          true, 140, 76, 110);
  ContenirSalleProfLibelle->OnClick = [this](TXeCustomCBRB& s) {
    if (s.Checked()) Octet(3528) = 0;
  };
  ContenirSalleProfAbreviation->OnClick = [this](TXeCustomCBRB& s) {
    if (s.Checked()) Octet(3528) = 1;
  };
  // The boxes that follow another: enabled while it is enabled and checked.
  for (TXeSkinCheckBox* maitre : {ContenirProfClasse, ContenirClasseGroupeOuPartie,
                                  ContenirSalleClasse, ContenirClasseProf, ContenirSalleProf}) {
    // The handler already on the box is moved into the new one and called first; assigning over it
    // would lose it. The dependent boxes are then worked out again from the new state.
    auto clic = std::move(maitre->OnClick);
    maitre->OnClick = [this, clic](TXeCustomCBRB& s) {
      if (clic) clic(s);
      AppliquerDependances();
    };
  }

  GroupBoxRemplacement = Groupe(t1, "GroupBoxRemplacement",
                                "FicpparmPlagesPrivilegieesRemplacement", 5, 175, 561, 45);
  CheckBoxPriorite1 = lieSeul(GroupBoxRemplacement, "CheckBoxPriorite1",
                              "FicAffRemplacementPriorite1", "Priorité 1", 3577, 10, 18);
  CheckBoxPriorite2 = lieSeul(GroupBoxRemplacement, "CheckBoxPriorite2",
                              "FicAffRemplacementPriorite2", "Priorité 2", 3578, 150, 18);
  CheckBoxLegendeRemplacement =
      lieSeul(GroupBoxRemplacement, "CheckBoxLegendeRemplacement", "FicPParmLegendeRemplacement",
              "Légende", 3576, 290, 18);
  // The legend makes sense when at least one priority is chosen: with the first unchecked and the
  // second checked it stays enabled. The earlier handler of each box is kept and runs before the
  // test.
  for (TXeSkinCheckBox* p : {CheckBoxPriorite1, CheckBoxPriorite2}) {
    auto clic = std::move(p->OnClick);
    p->OnClick = [this, clic](TXeCustomCBRB& s) {
      if (clic) clic(s);
      CheckBoxLegendeRemplacement->setEnabled(CheckBoxPriorite1->Checked() ||
                                              CheckBoxPriorite2->Checked());
    };
  }

  GroupBoxEnteteContenu =
      Groupe(t1, "GroupBoxEnteteContenu", "FicPparmEnteteEtPiedDePage", 5, 223, 561, 70);
  Etiquette(GroupBoxEnteteContenu, "LabelTitreDePage", "FicParamHTMLLabelTitreDePage",
            "Commentaire du titre :", 10, 18, 150);
  Etiquette(GroupBoxEnteteContenu, "LabelPiedDePage", "FicParamHTMLLabelPiedDePage",
            "Pied de page :", 10, 44, 150);
  TitreDePage = new TXebsSkinEdit(GroupBoxEnteteContenu);
  TitreDePage->setObjectName(QStringLiteral("TitreDePage"));
  TitreDePage->setGeometry(165, 16, 385, 22);
  TitreDePage->SetMaxLength(100);
  // The text is cut to 100 again before it is stored, so the length kept in the slot does not rest
  // on the edit's own limit. The footer below does the same with 255.
  TitreDePage->OnChange = [this](TXebsSkinEdit& e) {
    H::FixerTexte(H::Parametres, H::OffsetTitre, Slot(), e.Text().substr(0, 100));
  };
  PieddePage = new TXebsSkinEdit(GroupBoxEnteteContenu);
  PieddePage->setObjectName(QStringLiteral("PieddePage"));
  PieddePage->setGeometry(165, 42, 385, 22);
  PieddePage->SetMaxLength(255);
  PieddePage->OnChange = [this](TXebsSkinEdit& e) {
    H::FixerTexte(H::Parametres, H::OffsetPiedDePage, Slot(), e.Text().substr(0, 255));
  };

  // "Mise en page".
  GroupBoxOrientation =
      Groupe(t2, "GroupBoxOrientation", "FicParamHTMLStrOrientation", 5, 3, 270, 110);
  RadioButtonPortrait = Radio(GroupBoxOrientation, "RadioButtonPortrait", "FicParamHTMLStrPortrait",
                              "Portrait", 10, 18, 120);
  RadioButtonPaysage = Radio(GroupBoxOrientation, "RadioButtonPaysage", "FicParamHTMLStrPaysage",
                             "Paysage", 140, 18, 120);
  Etiquette(GroupBoxOrientation, "LabelAxes", "FicpparmLabelAxeHorizontal", "Axe horizontal :",
            10, 46, 200);
  // Each pair of choices in a panel of its own: radio buttons of one parent
  // exclude each other.
  QWidget* axes = Panneau(GroupBoxOrientation, "PanelAxes", 0, 64, 270, 24);
  RadioButtonHeureAxeHorizontal =
      Radio(axes, "RadioButtonHeureAxeHorizontal", "FicpparmHeure", "Heures", 10, 2, 120);
  RadioButtonJoursAxeHorizontal =
      Radio(axes, "RadioButtonJoursAxeHorizontal", "FicpparmJour", "Ressources", 140, 2, 120);
  // Makes the handler of one sheet direction. It leaves when the button is not checked or the
  // direction is already stored; without that test a repeated click would turn the margins a
  // second time.
  const auto orientation = [this](bool portrait) {
    return [this, portrait](TXeCustomCBRB& s) {
      if (!s.Checked() || (H::Octet(H::Parametres, H::OffsetPortrait, Slot()) == 1) == portrait)
        return;
      // The margins turn with the sheet, each pair checked again.
      Marges->Tourner();
      // The new direction must be stored before Charger, because the limit given to the margins
      // editor reads this byte to choose the page's height or width.
      H::FixerOctet(H::Parametres, H::OffsetPortrait, Slot(), portrait ? 1 : 0);
      // The printer is told too, with its own code: 0 for portrait, 1 for landscape, where the
      // stored byte is 1 for portrait.
      ZemPrinter().SetOrientation(portrait ? 0 : 1);
      Marges->Charger();
      Miniature();
    };
  };
  RadioButtonPortrait->OnClick = orientation(true);
  RadioButtonPaysage->OnClick = orientation(false);
  RadioButtonHeureAxeHorizontal->OnClick = [this](TXeCustomCBRB& s) {
    if (!s.Checked()) return;
    Octet(132) = 1;
    Miniature();
  };
  RadioButtonJoursAxeHorizontal->OnClick = [this](TXeCustomCBRB& s) {
    if (!s.Checked()) return;
    Octet(132) = 0;
    Miniature();
  };

  // The page as the settings lay it out: one timetable, its margins, its
  // axes and the footer's place.
  Visualisation1 = new TVisualisation(t2);
  Visualisation1->setObjectName(QStringLiteral("Visualisation1"));
  Visualisation1->setGeometry(195, 118, 180, 180);
  Visualisation1->SetTypeDessin(TVisualisation::EmploiDuTemps);
  Visualisation1->SetLibellePiedDePage(Traduction::Traduire("WinConstPiedDePage"));
  Visualisation1->SetItems1(
      {Traduction::Traduire("FicParamHTMLTLun"), Traduction::Traduire("FicParamHTMLMar"),
       Traduction::Traduire("FicParamHTMLMer"), Traduction::Traduire("FicParamHTMLJeu"),
       Traduction::Traduire("FicParamHTMLVen"), Traduction::Traduire("FicParamHTMLSam")});
  // One timetable across and one down: the preview draws a single grid.
  Visualisation1->SetNombreX(1);
  Visualisation1->SetNombreY(1);
  GroupBoxMarges = Groupe(t2, "GroupBoxMarges", "FicParamHTMLStrMarges", 285, 3, 281, 110);
  // The editor receives three functions: the reference to a side's margin, a figure that depends
  // on the page's size, and what to do after a change.
  Marges = std::make_unique<CI::TEditionMarges>(
      GroupBoxMarges, [this](CI::TEditionMarges::TCote cote) -> std::int32_t& { return Marge(cote); },
      [this](bool verticale) {
        const bool portrait = H::Octet(H::Parametres, H::OffsetPortrait, Slot()) == 1;
        // Two thirds of the page's height when verticale is set, otherwise of its width: a height
        // of 297 gives 198. The direction is read at each call, so the figure follows a turn of
        // the sheet.
        return 2 * (verticale ? H::HauteurPage(portrait) : H::LargeurPage(portrait)) / 3;
      },
      [this](const CI::TMarges&) {
        // The four margins are written back together, whichever one changed, then the small page
        // is redrawn to match.
        H::FixerEntier(H::Parametres, H::OffsetMargeHaut, Slot(), marges_[0]);
        H::FixerEntier(H::Parametres, H::OffsetMargeBas, Slot(), marges_[1]);
        H::FixerEntier(H::Parametres, H::OffsetMargeGauche, Slot(), marges_[2]);
        H::FixerEntier(H::Parametres, H::OffsetMargeDroite, Slot(), marges_[3]);
        Miniature();
      });
  {
    // Both arrays follow the order of TCote, since the loop index is cast to it.
    const char* cles[] = {"FicParamHTMLStrHaut", "FicParamHTMLStrBas", "FicParamHTMLStrGauche",
                          "FicParamHTMLStrDroite"};
    const char* noms[] = {"LabelMargeHaut", "LabelMargeBas", "LabelMargeGauche",
                          "LabelMargeDroite"};
    for (int i = 0; i < 4; ++i) {
      // Lays the four sides out two by two: i = 0 falls at (10, 20), i = 3 at (145, 50).
      const int x = 10 + (i % 2) * 135, y = 20 + (i / 2) * 30;
      Etiquette(GroupBoxMarges, noms[i], cles[i], "", x, y + 2, 60);
      Marges->Edition(static_cast<CI::TEditionMarges::TCote>(i))->move(x + 62, y);
    }
  }

  // "Police".
  auto* police = Groupe(t3, "GroupBoxNomPolice", "FicParamHTMLOptionsCaracteres", 5, 3, 561, 50);
  NomDuFont = Liste(police, "NomDuFont", 10, 18, 300);
  // With no item selected the index is negative and the stored font is left as it is.
  NomDuFont->OnChange = [this](TXebsSkinComboBox& l) {
    if (l.ItemIndex() >= 0)
      H::FixerTexte(H::Parametres, H::OffsetPolice, Slot(), l.Element(l.ItemIndex()));
  };
  auto* tailles =
      Groupe(t3, "GroupBoxTaillePoliceCours", "FicParamHTMLOptionsTailles", 5, 56, 561, 50);
  Etiquette(tailles, "LabelStandard", "FicParamHTMLStrTailleStd", "Souhaitée :", 10, 20, 80);
  TailleStandard = Liste(tailles, "TailleStandard", 90, 18, 60);
  Etiquette(tailles, "LabelMinimale", "FicParamHTMLStrTailleMin", "Minimale :", 170, 20, 80);
  TailleMinimale = Liste(tailles, "TailleMinimale", 250, 18, 60);
  // Here the sizes themselves are handed over, not list indexes, so they are stored unshifted.
  // AfficherParametres takes 1 off to find the item: size 8 is item 7.
  CI::LierTailles(*TailleStandard, *TailleMinimale, [this](std::int32_t s, std::int32_t m) {
    H::FixerEntier(H::Parametres, H::OffsetTailleSouhaitee, Slot(), s);
    H::FixerEntier(H::Parametres, H::OffsetTailleMinimale, Slot(), m);
  });

  // "Options".
  GroupBoxEntete = Groupe(t4, "GroupBoxEntete", "FicParamHTMLGroupBoxEntete", 5, 3, 275, 80);
  DateEtHoraire = lie(GroupBoxEntete, "DateEtHoraire", "FicParamHTMLDateEtHoraire",
                      "Date et heure", 100, false, 10, 16);
  NumeroDePage = lie(GroupBoxEntete, "NumeroDePage", "FicParamHTMLNumeroDePage", "Numéro de page",
                     108, false, 10, 36);
  NomPeriodeDansTitre = lie(GroupBoxEntete, "NomPeriodeDansTitre", "FicpparmPeriodeDansTitre",
                            "Période dans le titre", 104, false, 10, 56);
  GroupBoxCouleur = Groupe(t4, "GroupBoxCouleur", "FicParamHTMLGroupBoxCouleur", 5, 86, 275, 100);
  SansFontSur =
      Radio(GroupBoxCouleur, "SansFontSur", "FicParamHTMLSansFontSur", "Aucune", 10, 16, 250);
  FontGrisSur =
      Radio(GroupBoxCouleur, "FontGrisSur", "FicParamHTMLFontGrisSur", "Fond gris", 10, 36, 250);
  TextCouleurSur = Radio(GroupBoxCouleur, "TextCouleurSur", "FicParamHTMLTextCouleurSur",
                         "Texte en couleur", 10, 56, 250);
  FontCouleurSur = Radio(GroupBoxCouleur, "FontCouleurSur", "FicParamHTMLFontCouleurSur",
                         "Fond en couleur", 10, 76, 250);
  // Each colour button is paired with the offset of its own byte. ChoisirCouleur then sets that
  // byte and clears the other three.
  for (auto [r, o] : {std::pair{SansFontSur, 88u}, std::pair{FontGrisSur, 80u},
                      std::pair{TextCouleurSur, 92u}, std::pair{FontCouleurSur, 84u}})
    r->OnClick = [this, o](TXeCustomCBRB& s) {
      if (s.Checked()) ChoisirCouleur(o);
    };
  GroupBoxMiseEnPage =
      Groupe(t4, "GroupBoxMiseEnPage", "FicParamHTMLGroupBoxMiseEnPage", 5, 189, 275, 42);
  GrilleDZem =
      lie(GroupBoxMiseEnPage, "GrilleDZem", "FicParamHTMLGrilleDZem", "Grille", 140, false, 10, 16);
  GroupBoxIndispo = Groupe(t4, "GroupBoxIndispo", "FicParamHTMLGroupBoxContenu", 5, 234, 275, 60);
  Indispo = lie(GroupBoxIndispo, "Indispo", "FicParamHTMLIndispo", "Indisponibilités", 96, false,
                10, 16);
  Renvois = lie(GroupBoxIndispo, "Renvois", "FicpparmRenvois", "Renvois", 120, false, 10, 36);
  GroupBoxHoraire = Groupe(t4, "GroupBoxHoraire", "FicParamHTMLGroupBoxHoraire", 290, 3, 276, 80);
  HoraireDetaille1 = Radio(GroupBoxHoraire, "HoraireDetaille1", "FicParamHTMLHoraireDetaille1",
                           "Sur la grille", 10, 16, 125);
  HoraireDetaille2 = Radio(GroupBoxHoraire, "HoraireDetaille2", "FicParamHTMLHoraireDetaille2",
                           "Dans les cours", 10, 36, 125);
  HoraireDetaille3 = Radio(GroupBoxHoraire, "HoraireDetaille3", "FicParamHTMLHoraireDetaille3",
                           "Par séquence", 10, 56, 125);
  // The times the pages write are the establishment's printed times.
  BtnModifierHoraire = Bouton(GroupBoxHoraire, "BtnModifierHoraire",
                              "FicpparmModifierLesHorairesAImprimer", "Modifier les horaires", 0);
  BtnModifierHoraire->setGeometry(138, 32, 130, 25);
  connect(BtnModifierHoraire, &QAbstractButton::clicked, this,
          [] { CI::ModifierHorairesImpression(); });
  // The counter is copied into each handler as it is made, so the buttons carry 1, 2 and 3 in the
  // order of the list below.
  int g = 1;
  for (TXeRadioButton* r : {HoraireDetaille1, HoraireDetaille2, HoraireDetaille3})
    r->OnClick = [this, genre = g++](TXeCustomCBRB& s) {
      if (s.Checked()) ChoisirHoraire(genre);
    };
  GroupBoxOptProf = Groupe(t4, "GroupBoxOptProf", "FicParamHTMLGroupBoxOptProf", 290, 86, 276, 140);
  ProfDuree = lie(GroupBoxOptProf, "ProfDuree", "FicParamHTMLProfDuree", "Durée", 4, true, 10, 16);
  ProfAHE = lie(GroupBoxOptProf, "ProfAHE", "FicParamHTMLProfAHE", "AHE", 8, true, 10, 36);
  ProfHSA = lie(GroupBoxOptProf, "ProfHSA", "FicParamHTMLProfHSA", "HSA", 0, true, 10, 56);
  ProfLeurs = lie(GroupBoxOptProf, "ProfLeurs", "FicParamHTMLLesclassesdontilestprofesseurprincipal",
                  "Les classes dont il est professeur principal", 116, true, 10, 76);
  // Byte 3496 also serves ClasseInfos in the class options; the two boxes belong to groups that
  // are not shown for the same list.
  ProfInfos = lie(GroupBoxOptProf, "ProfInfos", "FicpparmProfInfos", "Infos", 3496, false, 10, 96);
  ProfCompoDesGroupes = lie(GroupBoxOptProf, "ProfCompoDesGroupes", "FicpparmProfCompoDesGroupes",
                            "Composition des groupes", 3560, true, 10, 116);
  // Stands at the same place as GroupBoxOptProf. AfficherParametres shows one or the other by list
  // type, and FormCreate hides both beforehand.
  GroupBoxOptClasse =
      Groupe(t4, "GroupBoxOptClasse", "FicParamHTMLGroupBoxOptClasse", 290, 86, 276, 120);
  ClasseProfPrincipal = lie(GroupBoxOptClasse, "ClasseProfPrincipal",
                            "FicParamHTMLClasseProfPrincipal", "Professeur principal", 124, true,
                            10, 16);
  ClassePedaProf = lie(GroupBoxOptClasse, "ClassePedaProf", "FicpparmClassePedaProf",
                       "Équipe pédagogique", 52, true, 10, 36);
  ClassePeda = lie(GroupBoxOptClasse, "ClassePeda", "FicpparmClassePeda", "Matière enseignée", 48,
                   true, 20, 56);
  ClassePedaHoraire = lie(GroupBoxOptClasse, "ClassePedaHoraire", "FicpparmClassePedaHoraire",
                          "Horaire enseigné", 3564, true, 20, 76);
  ClasseInfos =
      lie(GroupBoxOptClasse, "ClasseInfos", "FicpparmClasseInfos", "Infos", 3496, false, 10, 96);
  {
    // Teaching-team details depend on the team box: unchecking it disables the subject and hours
    // boxes, without touching their stored bytes here.
    auto clic = std::move(ClassePedaProf->OnClick);
    ClassePedaProf->OnClick = [this, clic](TXeCustomCBRB& s) {
      if (clic) clic(s);
      ClassePeda->setEnabled(s.Checked());
      ClassePedaHoraire->setEnabled(s.Checked());
    };
  }

  PageControl->setGeometry(5, 138, 573, 330);
  BtnPublier = Bouton(c, "BtnPublier", nullptr, "Publier", 0);
  BtnApercu = Bouton(c, "BtnApercu", "FicParamHTMLApercuAvantGeneration", "Aperçu", 0);
  BtnAnnuler = Bouton(c, "BtnAnnuler", "FicParamHTMLBtnAnnuler", "Fermer", 0);
  connect(BtnPublier, &QAbstractButton::clicked, this, [this] { BtnPublierClick(); });
  connect(BtnApercu, &QAbstractButton::clicked, this, [this] { BtnApercuClick(); });
  connect(BtnAnnuler, &QAbstractButton::clicked, this, [this] { BtnAnnulerClick(); });
}

// Fits the dialog to its context: regeneration or publication, periods, worked days and type of
// list. It runs once, from the constructor, and the slot's settings are not loaded yet when it
// does.
void TFicheParametresHTML::FormCreate() {
  const bool regeneration = Regeneration();
  // A regeneration has its pages already chosen, so it offers neither a preview nor the choice of
  // data.
  BtnApercu->setEnabled(!regeneration);
  GroupBoxChoix->setVisible(!regeneration);
  // The remembered tab is kept between 0 and 3, the four tabs there are.
  PageControl->SetTabIndex(std::clamp(FicParamHTML::DernierOnglet, 0, 3));
  // Hidden by default; AfficherParametres shows what suits the list, so a list of rooms or groups
  // leaves the three of them hidden.
  GroupBoxOptClasse->hide();
  GroupBoxOptProf->hide();
  GroupBoxRemplacement->hide();
  // The period choices need a calendar, at least two periods and a publication: one calendar with
  // a single period does not show them.
  const bool periodes = WinCalendrier::Unite().Nombre() >= 1 &&
                        WinPeriode::Unite().Nombre() > 1 && !regeneration;
  GroupBoxPeriode->setVisible(periodes);
  if (periodes) ConfigurerPeriodes();
  // The general translation comes before the captions set below, so that those which depend on the
  // list, the mode or a count have the last word.
  CI::Traduire(this);
  SetCaption(Traduction::Traduire("FicParamHTMLPublierSurInternet"));
  const std::array<TXeRadioButton*, 3> radios = {RadioBtnSelection, RadioBtnExtraction,
                                                 RadioBtnTotalite};
  CI::MontrerChoixDonnees(radios,
                          {"FicParamHTMLSelection", "FicParamHTMLExtraction", "FicParamHTMLTout"},
                          U::ChoixSelection);
  // The selection's count after two blanks.
  RadioBtnSelection->SetCaption(Traduction::Traduire("FicParamHTMLSelection") + "  (" +
                                std::to_string(U::NombreRessourcesAImprimer(U::ChoixSelection)) +
                                ")");
  // Item n is the worked day of rank n, whatever days the base works. FormShow relies on this
  // filling when it selects the stored days.
  LeJourAuDebut->Vider();
  LeJourALaFin->Vider();
  for (int rang = 0; rang < NombreJours(); ++rang) {
    std::string nom;
    WinJoursOuvres::NomDuJourOuvre(rang, nom);
    LeJourAuDebut->AjouterElement(nom);
    LeJourALaFin->AjouterElement(nom);
  }
  const char* titre = nullptr;
  const char* remplacer = nullptr;
  // Teachers, classes and students have a title and an overwrite caption of their own. For the
  // other lists both pointers stay null and the general title set above remains.
  switch (TypeListe()) {
    case 1:
      titre = "FicParamHTMLPublicationProfs";
      remplacer = "FicParamHTMLCheckBoxOptionHTML_EcraserFichierProfs";
      break;
    case 2:
      titre = "FicParamHTMLPublicationClasses";
      remplacer = "FicParamHTMLCheckBoxOptionHTML_EcraserFichierClasses";
      break;
    case 3:
      titre = "FicParamHTMLPublicationEleves";
      remplacer = "FicParamHTMLCheckBoxOptionHTML_EcraserFichierEleves";
      break;
    default:
      break;
  }
  if (titre) SetCaption(Traduction::Traduire(titre));
  if (remplacer) CheckBoxOptionHTML_EcraserFichier->SetCaption(Traduction::Traduire(remplacer));
  BtnPublier->SetCaption(Traduction::Traduire(
      regeneration ? "FicParamHTMLBtnPublierRegenerationHTML" : "FicParamHTMLGenererLesZems"));
  NomPeriodeDansTitre->setVisible(WinPeriode::Unite().Nombre() >= 2);
  const int hauteurPeriodes = GroupBoxPeriode->isVisible() ? GroupBoxPeriode->height() + 3 : 0;
  const int haut = (regeneration ? 4 : 52) + hauteurPeriodes;
  PageControl->move(5, haut);
  // The buttons stand 338 below the top of the tabs, which are 330 high, leaving 8 pixels between
  // them.
  BtnPublier->move(230, haut + 338);
  BtnApercu->move(348, haut + 338);
  BtnAnnuler->move(466, haut + 338);
  SetClientSize(583, haut + 370);
}

// For the whole year, the user chooses between one grid and one per period, with the matching
// replacement box. For a shorter selection there is no such choice: the overwrite box alone
// remains and the group shrinks to one row.
void TFicheParametresHTML::ConfigurerPeriodes() {
  const bool annee = WinDomaine::SemainesSelectionnees == WinDomaine::AnneeComplete;
  RBAnneeComplete->setVisible(annee);
  RBParPeriode->setVisible(annee);
  CheckBoxRemplaceHTML->setVisible(annee);
  CheckBoxOptionHTML_EcraserFichier->setVisible(!annee);
  if (!annee) GroupBoxPeriode->resize(GroupBoxPeriode->width(), 42);
}

// The values are loaded at the first show, while FormActivate runs at each one. The order matters:
// FormActivate works out the dependent boxes from the checks that FormShow has just loaded.
void TFicheParametresHTML::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  if (!montree_) {
    montree_ = true;
    FormShow();
  }
  FormActivate();
}

void TFicheParametresHTML::FormShow() {
  AfficherParametres();
  // The stored font is offered as the one to select, and the name that comes back, if there is
  // one, is written to the slot, so the setting agrees with the list.
  const std::string police = CI::RemplirPolices(*NomDuFont, H::Texte(H::Parametres, H::OffsetPolice, Slot()));
  if (!police.empty()) H::FixerTexte(H::Parametres, H::OffsetPolice, Slot(), police);
}

// Shows the slot's settings in the controls. Checks are set without notification, so the handlers
// do not run; what they would have done to other controls is therefore done here by hand.
void TFicheParametresHTML::AfficherParametres() {
  const int s = Slot();
  const std::uint8_t liste = TypeListe();
  if (liste == 1) {
    GroupBoxRemplacement->show();
    GroupBoxOptProf->show();
  } else if (liste == 2 || liste == 3) {
    GroupBoxOptClasse->show();
    // The class options also serve the students' list, except for this box, which is for classes.
    ClasseInfos->setVisible(liste == 2);
  }
  // The year option is never this dialog's.
  Octet(3544) = 0;
  const bool parPeriode = Octet(3548) != 0;
  (parPeriode ? RBParPeriode : RBAnneeComplete)->SetCheckedSansNotification(true);
  // The radio button was checked silently, so the choice is applied explicitly: the stored grid
  // mode, the enabled boxes and the caption of the replacement box.
  ChoisirPeriodes(parPeriode);
  // One of the two bytes must be set for the radio pair to have a meaning; when both are 0, group
  // or part becomes the stored choice.
  if (Octet(3552) == 0 && Octet(3572) == 0) Octet(3552) = 1;
  // The boxes take their bytes' values here, which the enabling lines below then read.
  cases_.ChargerSansNotification();
  ClassePeda->setEnabled(ClassePedaProf->Checked());
  ClassePedaHoraire->setEnabled(ClassePedaProf->Checked());
  CheckBoxLegendeRemplacement->setEnabled(CheckBoxPriorite1->Checked() ||
                                          CheckBoxPriorite2->Checked());
  (Octet(3524) ? ContenirClasseProfAbreviation : ContenirClasseProfLibelle)
      ->SetCheckedSansNotification(true);
  (Octet(3528) ? ContenirSalleProfAbreviation : ContenirSalleProfLibelle)
      ->SetCheckedSansNotification(true);
  (Octet(3552) ? ContenirClasseGroupe : ContenirClasseUniquementPartie)
      ->SetCheckedSansNotification(true);
  // One button is chosen even if several bytes are set: grey first, then coloured text, then none.
  // With bytes 80 and 92 both set, grey is shown; with those three clear, coloured background is.
  TXeRadioButton* couleur = FontCouleurSur;
  if (Octet(80))
    couleur = FontGrisSur;
  else if (Octet(92))
    couleur = TextCouleurSur;
  else if (Octet(88))
    couleur = SansFontSur;
  couleur->SetCheckedSansNotification(true);
  (Octet(112) ? HoraireDetaille1 : Octet(136) ? HoraireDetaille2 : HoraireDetaille3)
      ->SetCheckedSansNotification(true);
  const bool portrait = H::Octet(H::Parametres, H::OffsetPortrait, s) == 1;
  // The printer follows the slot's direction from the start, with 0 for portrait and 1 for
  // landscape as in the radio handlers.
  ZemPrinter().SetOrientation(portrait ? 0 : 1);
  (portrait ? RadioButtonPortrait : RadioButtonPaysage)->SetCheckedSansNotification(true);
  (Octet(132) ? RadioButtonHeureAxeHorizontal : RadioButtonJoursAxeHorizontal)
      ->SetCheckedSansNotification(true);
  // marges_ must be filled before Charger, which reads the margins through the references given to
  // the editor; the small page comes after, as it draws what the editor shows.
  marges_ = {H::Entier(H::Parametres, H::OffsetMargeHaut, s),
             H::Entier(H::Parametres, H::OffsetMargeBas, s),
             H::Entier(H::Parametres, H::OffsetMargeGauche, s),
             H::Entier(H::Parametres, H::OffsetMargeDroite, s)};
  Marges->Charger();
  Miniature();
  CI::MontrerTexte(*TitreDePage, H::Texte(H::Parametres, H::OffsetTitre, s));
  CI::MontrerTexte(*PieddePage, H::Texte(H::Parametres, H::OffsetPiedDePage, s));
  // The ranges: a stored value beyond the base's grid selects its end.
  const auto montrer = [](TXebsSkinComboBox& l, std::int32_t v) {
    // The handler is taken off while the item is selected, then put back. Otherwise showing the
    // first end of a range could store it together with the other end, not loaded yet.
    auto change = std::move(l.OnChange);
    l.OnChange = nullptr;
    // In a list of five items, 2 selects item 2, while 7 and -1 both select item 4, the last. An
    // empty list gives -1, no selection.
    l.SetItemIndex(v >= 0 && v < l.count() ? v : l.count() - 1);
    l.OnChange = std::move(change);
  };
  montrer(*LeJourAuDebut, H::Entier(H::Parametres, H::OffsetJourDebut, s) - 1);
  montrer(*LeJourALaFin, H::Entier(H::Parametres, H::OffsetJourFin, s) - 1);
  // The hour lists are filled before their stored indexes are selected; the flag tells the
  // starting hours from the ending ones.
  DebutHeure->Vider();
  FinHeure->Vider();
  FicPParm::RemplirHoraires(*DebutHeure, true);
  FicPParm::RemplirHoraires(*FinHeure, false);
  montrer(*DebutHeure, H::Entier(H::Parametres, H::OffsetHeureDebut, s));
  montrer(*FinHeure, H::Entier(H::Parametres, H::OffsetHeureFin, s));
  montrer(*TailleStandard, H::Entier(H::Parametres, H::OffsetTailleSouhaitee, s) - 1);
  montrer(*TailleMinimale, H::Entier(H::Parametres, H::OffsetTailleMinimale, s) - 1);
}

// Chooses the content group for the kind published. It first hides and disables the three groups,
// then shows and enables one, so the result does not depend on what an earlier show left behind.
void TFicheParametresHTML::FormActivate() {
  // Publishing needs at least one resource in the full choice; a regeneration brings its own list
  // and is not held to that count.
  BtnPublier->setEnabled(U::NombreRessourcesAImprimer(U::ChoixTout) != 0 || Regeneration());
  const std::uint8_t genre = GenrePublie();
  for (TXeSkinGroupBox* g : {ContenuProfesseurs, ContenuClasses, ContenuSalles}) {
    g->hide();
    // Disabling matters as much as hiding: AppliquerDependances tests whether a leading box is
    // enabled, so the boxes of the hidden groups leave their followers disabled too.
    for (auto* w : g->findChildren<TXeCustomCBRB*>()) w->setEnabled(false);
  }
  for (TXeSkinCheckBox* s : {ContenirProfSite, ContenirClasseSite, ContenirSalleSite}) s->hide();
  TXeSkinGroupBox* montre = nullptr;
  TXeSkinCheckBox* site = nullptr;
  switch (genre) {
    case WinHTML::GenreProfesseurs:
      montre = ContenuProfesseurs;
      site = ContenirProfSite;
      break;
    // Students use the content group of the classes, and so the same boxes and bytes.
    case WinHTML::GenreClasses:
    case WinHTML::GenreEleves:
      montre = ContenuClasses;
      site = ContenirClasseSite;
      break;
    case WinHTML::GenreSalles:
      montre = ContenuSalles;
      site = ContenirSalleSite;
      break;
    // Council sessions and any other kind have no content group here; montre stays null and
    // nothing is shown.
    default:
      break;
  }
  if (montre) {
    montre->show();
    // Enables the whole group, followers included; the call to AppliquerDependances at the end
    // then disables those whose leading box is unchecked.
    for (auto* w : montre->findChildren<TXeCustomCBRB*>()) w->setEnabled(true);
    // site is set in the same cases as montre, so it is not null here. The box appears when the
    // establishment's sites are in service.
    site->setVisible(WinParametreEtablissementSites::SitesEnService());
  }
  AppliquerDependances();
}

// Enables the boxes that depend on another. With ContenirProfClasse unchecked, the full-name and
// group boxes beneath it are disabled but keep their check and their stored byte.
void TFicheParametresHTML::AppliquerDependances() {
  const auto suit = [](TXeSkinCheckBox* maitre, std::initializer_list<TXeCustomCBRB*> esclaves) {
    // In Qt a widget also reports itself disabled when one of its parents is, so a disabled group
    // disables its followers as well.
    const bool actif = maitre->isEnabled() && maitre->Checked();
    for (TXeCustomCBRB* e : esclaves) e->setEnabled(actif);
  };
  suit(ContenirProfClasse, {ContenirProfClasseComplet, ContenirProfesseurGroupe});
  suit(ContenirClasseGroupeOuPartie,
       {ContenirClasseLibellePartieComplet, ContenirClasseGroupe, ContenirClasseUniquementPartie});
  suit(ContenirSalleClasse, {ContenirSalleClasseComplet, ContenirSalleGroupe});
  suit(ContenirClasseProf, {ContenirClasseProfLibelle, ContenirClasseProfAbreviation});
  suit(ContenirSalleProf, {ContenirSalleProfLibelle, ContenirSalleProfAbreviation});
}

// Stores the grid mode for the slot and adjusts what depends on it. The replacement priorities are
// offered with one grid per period, not with a single grid for the year.
void TFicheParametresHTML::ChoisirPeriodes(bool parPeriode) {
  H::ChoisirGrilleParPeriode(Slot(), parPeriode);
  CheckBoxPriorite1->setEnabled(parPeriode);
  CheckBoxPriorite2->setEnabled(parPeriode);
  CheckBoxLegendeRemplacement->setEnabled(
      parPeriode && (CheckBoxPriorite1->Checked() || CheckBoxPriorite2->Checked()));
  // Unavailabilities can be chosen for grids by period, and in a regeneration whatever the grid
  // mode.
  Indispo->setEnabled(parPeriode || Regeneration());
  // The caption names what would be replaced: choosing periods offers to replace the year's
  // timetables, choosing the year those of the periods. The byte behind the box is the same.
  CheckBoxRemplaceHTML->SetCaption(Traduction::Traduire(
      parPeriode ? "FicParamHTMLRemplacerAnneeParPeriode" : "FicParamHTMLRemplacerPeriodeParAnnee"));
}

// Keeps the four colour bytes exclusive: offset 92 gives 0, 0, 0 and 1 for 80, 84, 88 and 92.
void TFicheParametresHTML::ChoisirCouleur(std::uint32_t offset) {
  for (std::uint32_t o : {80u, 84u, 88u, 92u}) Octet(o) = o == offset ? 1 : 0;
}

// Two bytes hold three choices: 1 sets byte 112, 2 sets byte 136, and 3 is known by both being
// clear, which is how AfficherParametres reads it back.
void TFicheParametresHTML::ChoisirHoraire(int genre) {
  Octet(112) = genre == 1 ? 1 : 0;
  Octet(136) = genre == 2 ? 1 : 0;
}

// Prepares the publication, then closes with 1. The print settings must be saved before the web
// ones are copied over them, or there would be nothing to restore when the folder cannot be made
// ready.
void TFicheParametresHTML::BtnPublierClick() {
  H::SauverParametresImpression();
  H::CopierParametresHTMLVersImpression();
  // The next opening starts on the first tab again; the preview is what keeps the tab.
  FicParamHTML::DernierOnglet = 0;
  U::GenerationHTML = true;
  CI::Diriger(false, false);
  ZemCanvasDestination().SetAvecZoom(false);
  if (!WinHTML::PreparerRepertoireGenre(GenrePublie())) {
    // Nothing is published: the print settings are the print's again.
    H::RestaurerParametresImpression();
    U::GenerationHTML = false;
    // Closes with the same result as the cancel button, so the caller sees a publication given up.
    SetModalResult(2);
    return;
  }
  SetModalResult(1);
}

// Goes through the same save and copy as a publication, but leaves GenerationHTML off and closes
// with 6. The current tab is remembered, so that the dialog opened after the preview comes back to
// it.
void TFicheParametresHTML::BtnApercuClick() {
  H::SauverParametresImpression();
  H::CopierParametresHTMLVersImpression();
  FicParamHTML::DernierOnglet = PageControl->TabIndex();
  U::GenerationHTML = false;
  CI::Diriger(false, false);
  SetModalResult(6);
}

// Closes with 2 and forgets the tab. The boxes have already written their changes to the block,
// and this button does not take them back.
void TFicheParametresHTML::BtnAnnulerClick() {
  FicParamHTML::DernierOnglet = 0;
  U::GenerationHTML = false;
  SetModalResult(2);
}

namespace FicParamHTML {

// Hands the print module what it needs to publish timetables: the dialog with its publishing
// action, the dialog with its regeneration action, the validity test, and the settings block's
// reading and writing.
void Installer() {
  WinImpression::DefinirFenetrePublication(
      &WinImpression::ImprimerEmploisDuTemps,
      {FabriqueFenetre<TFicheParametresHTML>([](TFicheParametresHTML&, std::int32_t) {},
                                             [](TFicheParametresHTML& f) { return f.ShowModal(); }),
       [] { PagesHTML::PublierEmploisDuTemps(); }});
  // The same dialog, in its regeneration mode, draws again the pages the
  // web pages window asked for.
  WinImpression::DefinirFenetreRegeneration(
      {FabriqueFenetre<TFicheParametresHTML>([](TFicheParametresHTML&, std::int32_t) {},
                                             [](TFicheParametresHTML& f) { return f.ShowModal(); }),
       [] {
         // Copies the requested pictures in their order into the form the page generator takes; a
         // picture without a period is passed with period 0.
         std::vector<PagesHTML::TEmploiARegenerer> emplois;
         for (const TFichierARegenerer& f : FicHTML::FichiersARegenerer)
           emplois.push_back({f.GenrePublication, f.Ressource, f.Periode.value_or(0)});
         PagesHTML::RegenererEmploisDuTemps(emplois);
       }});
  // Two functions go together: one tells whether the web settings are invalid, the other sets them
  // again, with the flag passed on to choose how.
  WinImpression::ValiditePublicationEmploisDuTemps = {
      [] { return H::ParametresHTMLInvalides(); },
      [](bool zeros) { H::InitialiserParametresHTML(zeros); }};
  // Ties the web settings to their block in the stored print settings: how it is read for a given
  // version, written, and reset.
  WinImpression::DefinirBloc(
      WinImpression::TBloc::PublicationEmploisDuTemps,
      {[](std::istream* f, const TypeVersion& v) { return H::LireParametresHTML(f, v); },
       [](std::ostream* f) { return H::EcrireParametresHTML(f); },
       [](bool z) { H::InitialiserParametresHTML(z); }});
}

// Adds the texts before registering the dialog, whose controls look them up when they are built,
// and starts on the first tab.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicParamHTML);
  DernierOnglet = 0;
  Installer();
}

}  // namespace FicParamHTML

}  // namespace zem
