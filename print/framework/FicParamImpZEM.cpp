/*
 * Runs the settings window for printing timetables, for the ordinary week and, with another
 * settings block, for the actualised one. Construire creates the controls and binds each to a
 * field of the settings, mostly one value per kind of print; FormCreate lays them out for the list
 * shown; the first show loads the settings, and each activation then decides what is visible and
 * enabled. A change is written to the settings at once, so closing the window does not undo it.
 * The three launch buttons set the shared print destination and end the window with a modal result
 * for the print dispatcher. The functions at the end prepare the mailing choice and register the
 * texts, pictures and window.
 */
#include "print/framework/FicParamImpZEM.h"

#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <array>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinParametreEtablissementSites.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinSalle.h"
#include "print/plannings/WinImpression.h"
#include "print/framework/ControlesImpression.h"
#include "print/framework/FicDialoguePublipostage.h"
#include "print/framework/FicPParm.h"
#include "print/framework/ParametresPlannings.h"
#include "print/framework/VclCanva.h"
#include "print/framework/VclPrStp.h"
#include "print/framework/VclPrevi.h"
#include "print/framework/WinPParm.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrZem.h"
#include "print/framework/vclprint.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinEdit.h"
#include "ui/skin/XebsSkinPageControl.h"

namespace zem {

namespace U = WinPrUtl;
namespace CI = ControlesImpression;
using CI::Bouton;
using CI::Etiquette;
using CI::Groupe;
using CI::Liste;
using CI::Radio;

namespace {

// The calls of Construire quote these keys letter for letter, capitals included. "Pondérations"
// stands under two spellings: the teachers' box uses one, the class and room boxes the other, so a
// change of wording has to be made in both.
const Traduction::TTexte Textes[] = {
    {"FicpparmTitreFenetre", "Impression des emploi du temps"},
    {"FicpparmLabelImprimante", "Imprimante : "},
    {"FicpparmLabelFormat", "Format : "},
    {"FicpparmNbCopies", "Nombre de copies : "},
    {"FicpparmBtnConfigurer", "Configuration"},
    {"FicpparmGroupBoxChoix", "Données à imprimer"},
    {"FicpparmSelection", "Sélection"},
    {"FicpparmExtraction", "Extraction"},
    {"FicpparmTout", "Tout"},
    {"FicpparmTabbedNoteBookPages0", "Contenu"},
    {"FicpparmTabbedNoteBookPages1", "Mise en page"},
    {"FicpparmTabbedNoteBookPages2", "Police"},
    {"FicpparmTabbedNoteBookPages3", "Options"},
    {"FicpparmBtnAnnuler", "Fermer"},
    {"FicpparmBtnPrevoir", "Aperçu"},
    {"FicpparmBtnImprimer", "Imprimer"},
    {"FicpparmBtnImprimerMailer", "Imprimer / Mailer"},
    {"FicpparmPlageImpression", "Plage d'impression"},
    {"FicPPARMStrDu", "Du"},
    {"FicPPARMStrAu", "au"},
    {"WinConstDe", "de"},
    {"WinConstA", "à"},
    {"FicpparmBtnZoneUtile", "Ajuster automatiquement la plage d'impression"},
    {"FicpparmCourAImprimer", "Périodes et cours à imprimer"},
    {"FicpparmBtnQueAnneeComplete", "Cours annuels uniquement"},
    {"FicpparmBtnAnneeCompleteAvec", "Tous les cours sur une seule grille"},
    {"FicpparmBtnAnneeCompleteAvecSeparement", "Une grille par période"},
    {"FicpparmContenuDesCours", "Contenu des cours"},
    {"FicPPARMStrContSall", "Salles"},
    {"FicPPARMStrContClas", "Classes"},
    {"FicPPARMStrContMat", "Matières"},
    {"FicPParmPonderations", "Pondérations"},
    {"FicpparmPonderations", "Pondérations"},
    {"FicPParmAlternances", "Alternances"},
    {"FicPPARMNomCompletDesParties", "Nom complet des parties"},
    {"FicPParmSites", "Sites"},
    {"FicPParmLibelleCours", "Libellé cours"},
    {"FicPParmGroupePrecise", "Grp. précisé"},
    {"FicpparmGroupesEtParties", "Groupes / Parties"},
    {"FicPPARMContenuProf", "Professeurs"},
    {"FicPPARMNom", "Nom"},
    {"FicPPARMContenuProfAbreviation", "Abréviation"},
    {"FicPParmGroupeOuPartie", "Groupes ou parties"},
    {"FicPParmUniquementLesParties", "Uniquement les parties"},
    {"FicpparmPlagesPrivilegieesRemplacement", "Plages privilégiées de remplacement"},
    {"FicPParmLegendeRemplacement", "Imprimer la légende"},
    {"FicAffRemplacementPriorite1", "Priorité 1"},
    {"FicAffRemplacementPriorite2", "Priorité 2"},
    {"FicPparmEnteteEtPiedDePage", "Entête et pied de page"},
    {"FicpparmLabelTitreDePage", "Commentaire accolé au titre :"},
    {"FicpparmLabelPiedDePage", "Pied de page :"},
    {"FicPPARMStrOrientation", "Orientation"},
    {"FicPPARMStrPortrait", "Portrait"},
    {"FicPPARMStrPaysage", "Paysage"},
    {"FicpparmLabelAxeHorizontal", "Axes horizontal :"},
    {"FicpparmHeure", "Heures"},
    {"FicpparmJours", "Jours"},
    {"FicPPARMStrDisposition", "Disposition"},
    {"FicPPARMStrNombreZem", "Nombre d'emploi du temps par page :"},
    {"FicPParmMemeGrilleSurPage", "Même grille sur toute la page"},
    {"FicPPARMStrMarges", "Marges (cm)"},
    {"FicPPARMStrHaut", "Haut :"},
    {"FicPPARMStrBas", "Bas :"},
    {"FicPPARMStrGauche", "Gauche :"},
    {"FicPPARMStrDroite", "Droite :"},
    {"WinConstPiedDePage", "Pied de page"},
    {"FicpparmTLun", "Lundi"},
    {"FicpparmMar", "Mardi"},
    {"FicpparmMer", "Mercredi"},
    {"FicpparmJeu", "Jeudi"},
    {"FicpparmVen", "Vendredi"},
    {"FicpparmSam", "Samedi"},
    {"FicpparmOptionsCaracteres", "Nom de la police"},
    {"FicpparmOptionsTailles", "Taille de police pour les informations des cours"},
    {"FicPPARMStrTailleStd", "Taille souhaitée :"},
    {"FicPPARMStrTailleMin", "Taille minimale autorisée :"},
    {"FicpparmGroupBoxEntete", "Entête"},
    {"FicpparmDateEtHoraire", "Date et heure"},
    {"FicpparmNumeroDePage", "Numéro de page"},
    {"FicpparmPeriodeDansTitre", "Période dans le titre de page"},
    {"FicpparmGroupBoxMiseEnPage", "Lignes à imprimer"},
    {"FicpparmGrilleDZem", "Quadrillage "},
    {"FicpparmFinMatin", "Traits de la  mi-journée"},
    {"FicpparmGroupBoxCouleur", "Couleur des cours"},
    {"FicpparmSansFontSur", "Aucune"},
    {"FicpparmFontGrisSur", "Fond monochrome"},
    {"FicpparmTextEnCouleur", "Texte en couleur"},
    {"FicpparmFontEnCouleur", "Fond en couleur"},
    {"FicpparmInfosComplementairesClasse", "Informations complémentaires classe"},
    {"FicpparmClasseProfPrincipal", "Professeur principal"},
    {"FicpparmClasseInfos", "Infos"},
    {"FicpparmClassePedaProf", "Equipe pédagogique"},
    {"FicpparmClassePeda", "Matière enseignée"},
    {"FicpparmClassePedaHoraire", "Heures d'enseignement"},
    {"FicpparmInfosComplementairesProfesseur", "Informations complémentaires professeurs"},
    {"FicpparmProfHSA", "HSA"},
    {"FicpparmLesclassesdontilestprofesseurprincipal",
     "Les classes dont il est professeur principal"},
    {"FicpparmProfAHE", "AHE"},
    {"FicpparmProfDuree", "Durée"},
    {"FicpparmProfInfos", "Infos"},
    {"FicpparmProfCompoDesGroupes", "Composition des groupes"},
    {"FicpparmGroupBoxIndispo", "Indisponibilités et renvois"},
    {"FicpparmUnZemParPage", "(dans le cas d'un ZEM par page)"},
    {"FicpparmIndispo", "Indisponibilités (--)"},
    {"FicpparmRenvois", "Renvois "},
    {"FicpparmVoeux", "Voeux  (++)"},
    {"FicpparmIndispoS", "Indisponibilités souples (..)"},
    {"FicpparmGroupBoxPriorieimp", "Priorité d'impression"},
    {"FicpparmLaVitesse", "Vitesse"},
    {"FicpparmLaQualite", "Qualité"},
    {"FicpparmGroupBoxHoraire", "Horaire"},
    {"FicpparmHoraireDetaille1", "Sur la grille"},
    {"FicpparmHoraireDetaille2", "Dans le cours"},
    {"FicpparmHoraireDetaille3", "Par séquence"},
    {"FicpparmModifierLesHorairesAImprimer", "Modifier les horaires"},
    {"FicPParmZemProf", "Impression des emplois du temps des professeurs"},
    {"FicPParmZemGroupe", "Impression des emplois du temps des groupes"},
    {"FicPParmZemClasse", "Impression des emplois du temps des classes"},
    {"FicPParmZemClasseCours", "Impression des emplois du temps des classes"},
    {"FicPParmZemEleve", "Impression des emplois du temps des élèves"},
    {"FicPParmZemSalle", "Impression des emplois du temps des salles"},
    {"FicPParmZemOccupationSalle", "Impression de l'occupation des salles"},
    {"FicpparmZemParPageSuperieurAUn",
     "L'envoi par e-mail n'imprime qu'un emploi du temps par page : choisissez la disposition "
     "d'un emploi du temps par page."},
    {"FicpparmEnvoiImpossible", "Envoi impossible"},
    {"FicpparmAucunEmailProfSaisi", "Aucun des professeurs à imprimer n'a d'adresse e-mail."},
    {"FicpparmAucunEmailEleveSaisi",
     "Aucun des élèves à imprimer, ni leurs responsables, n'a d'adresse e-mail."},
    {"FicpparmElevesSansClasse", "Aucun des élèves à imprimer n'est dans une classe."},
    {"FicpparmTitre", "Envoi des emplois du temps"},
    {"FicpparmTitreGroupBoxEleves", "Emplois du temps des élèves"},
    {"FicpparmRadioImprimerEleves",
     "Imprimer tous les emplois du temps et envoyer un double par e-mail aux élèves et "
     "responsables qui ont une adresse"},
    {"FicpparmRadioEmailEleves", "Envoyer par e-mail tous les emplois du temps"},
    {"FicpparmRadioEmailImprimerEleves",
     "Envoyer par e-mail aux élèves et responsables qui ont une adresse et imprimer les autres"},
    {"FicpparmTitreGroupBoxProf", "Emplois du temps des professeurs"},
    {"FicpparmRadioImprimerProf",
     "Imprimer tous les emplois du temps et envoyer un double par e-mail aux professeurs qui "
     "ont une adresse"},
    {"FicpparmRadioEmailProf", "Envoyer par e-mail tous les emplois du temps"},
    {"FicpparmRadioEmailImprimerProf",
     "Envoyer par e-mail aux professeurs qui ont une adresse et imprimer les autres"},
    {"FicpparmRetour", "Retour"},
    {"FicpparmImprimer", "Imprimer / Mailer"},
};

std::string TexteFiche(const char* cle) { return Traduction::Traduire(cle); }
// A group's caption has a blank on each side, as Traduire gives frames.
std::string Cadre(const char* cle) { return " " + TexteFiche(cle) + " "; }

// Index into the settings arrays that hold one value per kind of print. It is read anew at each
// access, so a control follows the kind current at that moment.
std::size_t SlotCourant() { return WinPParm::GenreImpressionCourant; }

// What the window reads of the main window.
std::uint8_t TypeListeCourante() { return WinAffichage::TypeListeAffichee; }
std::uint8_t AffichageCourant(const char* onglet) {
  return WinAffichage::AffichageCourantOnglet("ZEM", onglet);
}
// Display 2 of the rooms' tab shows the occupation of rooms instead of timetables. Several parts
// of the window change for it: no content boxes, no colours, no times inside the courses.
bool OccupationSalles() { return AffichageCourant("SALLE") == 2; }
// For list 6 the kind of resource comes from the zoomed grid, for the other lists from the display
// itself.
std::uint8_t GenreRessourceImprimee() {
  return TypeListeCourante() == 6 ? WinPrZem::GenreRessourceGrilleZoom()
                                  : WinAffichage::GenreRessourceAffichee;
}
// The choice between yearly courses and one grid per period has a meaning only with a calendar, at
// least two periods and the whole year selected; work group 6 never offers it.
bool PeriodesAffichees() {
  return WinCalendrier::Unite().Nombre() >= 1 && WinPeriode::Unite().Nombre() > 1 &&
         WinDomaine::SemainesSelectionnees == WinDomaine::AnneeComplete &&
         WinAffichage::GroupeDeTravailCourant != 6;
}
bool AvecSites() { return WinParametreEtablissementSites::SitesEnService(); }

// The picture of a layout button: a sheet in its orientation with its
// timetables across and down, each a small grid.
QImage ImageDisposition(bool Portrait, int X, int Y) {
  const int l = Portrait ? 26 : 36, h = Portrait ? 36 : 26;
  QImage image(40, 40, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  const QRect feuille((40 - l) / 2, (40 - h) / 2, l, h);
  p.fillRect(feuille, Qt::white);
  p.setPen(QColor(64, 64, 64));
  // A one-pixel outline reaches one pixel past the rectangle's width and height, hence the -1 that
  // keeps it on the white sheet.
  p.drawRect(feuille.adjusted(0, 0, -1, -1));
  const int marge = 3;
  // Whole division, the remainder staying blank at the right and bottom. Portrait with X = 2 and Y
  // = 3 gives (26 - 6) / 2 = 10 and (36 - 6) / 3 = 10: cells 10 pixels apart, each drawn 9 wide,
  // which leaves a gap between them. With X = 3, 20 / 3 gives 6.
  const int lz = (l - 2 * marge) / X, hz = (h - 2 * marge) / Y;
  for (int i = 0; i < X; ++i)
    for (int j = 0; j < Y; ++j) {
      const QRect z(feuille.left() + marge + i * lz, feuille.top() + marge + j * hz, lz - 1,
                    hz - 1);
      p.fillRect(z, QColor(200, 220, 255));
      p.setPen(QColor(40, 80, 160));
      p.drawRect(z);
      // Two vertical lines at the thirds and one horizontal at half height make each cell look
      // like a small grid.
      for (int c = 1; c < 3; ++c)
        p.drawLine(z.left() + c * z.width() / 3, z.top(), z.left() + c * z.width() / 3, z.bottom());
      p.drawLine(z.left(), z.top() + z.height() / 2, z.right(), z.top() + z.height() / 2);
    }
  return image;
}

// One layout button: its object name, the timetables across (X) and down (Y), and the names its
// two pictures are registered under. The digits of the button's name are in the other order:
// SpeedButton2X1 is Y = 2, X = 1, two timetables one above the other.
struct TDefDisposition {
  const char* Nom;
  int X, Y;
  const char* Paysage;
  const char* Portrait;
};
// The order counts: Construire, AffecterLesValeurs and ChargerImagesDisposition each list the
// buttons in this same order and match them to these rows by index. A row added or moved here must
// be added or moved in all three.
constexpr TDefDisposition Dispositions[] = {
    {"SpeedButton1X1", 1, 1, "ImpPaysage1ZEM", "Impportrait1ZEM"},
    {"SpeedButton2X1", 1, 2, "ImpPaysage2ZEMHorizontal", "Impportrait2ZEMHorizontal"},
    {"SpeedButton1X2", 2, 1, "ImpPaysage2ZEMVertical", "Impportrait2ZEMVertical"},
    {"SpeedButton3X1", 1, 3, "ImpPaysage3ZEMHorizontal", "Impportrait3ZEMHorizontal"},
    {"SpeedButton1X3", 3, 1, "ImpPaysage3ZEMVertical", "Impportrait3ZEMVertical"},
    {"SpeedButton2X2", 2, 2, "ImpPaysage4ZEM", "Impportrait4ZEM"},
    {"SpeedButton3X2", 2, 3, "ImpPaysage6ZEMHorizontal", "Impportrait6ZEMHorizontal"},
    {"SpeedButton2X3", 3, 2, "ImpPaysage6ZEMVertical", "Impportrait6ZEMVertical"},
};

}  // namespace

// The ordinary window: the shared timetable settings, with the flag that BtnAnnuler1Click needs to
// undo a forced choice of times.
TFicheParamImpZEM::TFicheParamImpZEM(QWidget* owner)
    : TFicheParamImpZEM(owner, WinPParm::ParametresImpressionEmploiDuTemps,
                        FicParamImpZEM::HoraireDansCoursCharge, false) {}

// Bloc and HoraireCharge are kept as pointers and written while the window is used, so both must
// outlive it. Construire must run before FormCreate, which moves, hides and fills the controls it
// creates.
TFicheParamImpZEM::TFicheParamImpZEM(QWidget* owner, TypeParametresImpressionEmploiDuTemps& Bloc,
                                     bool& HoraireCharge, bool Actualise)
    : TXeSkinFormArrondie(owner, "Impression des emploi du temps"),
      bloc_(&Bloc),
      horaireCharge_(&HoraireCharge),
      actualise_(Actualise) {
  setObjectName(QStringLiteral("FicheParamImpZEM"));
  Construire();
  FormCreate();
}

TFicheParamImpZEM::~TFicheParamImpZEM() = default;

TXeSkinCheckBox* TFicheParamImpZEM::Case(QWidget* parent, const char* nom, const char* cle,
                                         const char* legende, std::function<std::uint8_t&()> champ,
                                         bool inverse, int x, int y, int l) {
  return cases_.Case(parent, nom, cle, legende, std::move(champ), inverse, x, y, l);
}

using P = TypeParametresImpressionEmploiDuTemps;

// Turns a field that holds one byte per kind into an accessor for a check box. A negative slot
// means the current kind, looked up at each call; a slot of 0 or more pins the box to that kind.
// The accessor gives a reference, so the same function serves to read and to write.
template <class A>
std::function<std::uint8_t&()> TFicheParamImpZEM::Octet(A P::*c, int slot) {
  return [this, c, slot]() -> std::uint8_t& {
    return (Reglages().*c)[slot < 0 ? SlotCourant() : static_cast<std::size_t>(slot)];
  };
}
// The same for a field with a single value shared by all kinds of print.
std::function<std::uint8_t&()> TFicheParamImpZEM::Seul(std::uint8_t P::*c) {
  return [this, c]() -> std::uint8_t& { return Reglages().*c; };
}

// Creates the controls once, with their positions as first laid out; FormCreate and FormActivate
// move some afterwards. Handlers are set here, before any setting is loaded, so the loading can
// rely on them. The order within the function matters where a handler is wrapped: the box and its
// first handler have to exist already.
void TFicheParamImpZEM::Construire() {
  QWidget* c = Client();
  PanelImprimante = new QWidget(c);
  PanelImprimante->setObjectName(QStringLiteral("PanelImprimante"));
  PanelImprimante->setGeometry(0, 0, 591, 60);
  Etiquette(PanelImprimante, "LabelImprimante", "FicpparmLabelImprimante", "Imprimante : ", 8, 6,
            90);
  LabelImprimante1 = Etiquette(PanelImprimante, "LabelImprimante1", nullptr, "", 100, 6, 300);
  Etiquette(PanelImprimante, "LabelFormat", "FicpparmLabelFormat", "Format : ", 8, 30, 90);
  LabelFormat1 = Etiquette(PanelImprimante, "LabelFormat1", nullptr, "", 100, 30, 200);
  Etiquette(PanelImprimante, "LabelNombreCopie", "FicpparmNbCopies", "Nombre de copies : ", 310, 30,
            130);
  ComboBoxNumCopies = Liste(PanelImprimante, "ComboBoxNumCopies", 440, 28, 50);
  ComboBoxNumCopies->OnChange = [this](TXebsSkinComboBox&) { ComboBoxNumCopiesChange(); };
  BtnConfigurer =
      Bouton(PanelImprimante, "BtnConfigurer", "FicpparmBtnConfigurer", "Configuration", 0);
  BtnConfigurer->move(470, 4);
  connect(BtnConfigurer, &QAbstractButton::clicked, this, [this] { BtnConfigurer1Click(); });

  GroupBoxChoix = Groupe(c, "GroupBoxChoix", "FicpparmGroupBoxChoix", 5, 62, 581, 45);
  RadioBtnSelection =
      Radio(GroupBoxChoix, "RadioBtnSelection", "FicpparmSelection", "Sélection", 12, 18, 180);
  RadioBtnExtraction =
      Radio(GroupBoxChoix, "RadioBtnExtraction", "FicpparmExtraction", "Extraction", 200, 18, 180);
  RadioBtnTotalite = Radio(GroupBoxChoix, "RadioBtnTotalite", "FicpparmTout", "Tout", 390, 18, 180);
  // Makes the handler of one of the three choices. It writes both the run's choice, which the
  // counting and printing units read, and the setting kept for the next opening.
  const auto choix = [this](std::uint8_t v) {
    return [this, v](TXeCustomCBRB&) {
      U::ChoixRessourcesImprimees = v;
      Champ(&P::DonneesAImprimer) = v;
    };
  };
  RadioBtnSelection->OnClick = choix(U::ChoixSelection);
  RadioBtnExtraction->OnClick = choix(U::ChoixExtraction);
  RadioBtnTotalite->OnClick = choix(U::ChoixTout);

  XebsSkinPageControl1 = new TXebsSkinPageControl(c);
  XebsSkinPageControl1->setObjectName(QStringLiteral("XebsSkinPageControl1"));
  XebsSkinTabSheet1 = new TXebsSkinTabSheet(XebsSkinPageControl1, "Contenu");
  XebsSkinTabSheet2 = new TXebsSkinTabSheet(XebsSkinPageControl1, "Mise en page");
  XebsSkinTabSheet3 = new TXebsSkinTabSheet(XebsSkinPageControl1, "Police");
  XebsSkinTabSheet4 = new TXebsSkinTabSheet(XebsSkinPageControl1, "Options");
  XebsSkinTabSheet1->setObjectName(QStringLiteral("XebsSkinTabSheet1"));
  XebsSkinTabSheet2->setObjectName(QStringLiteral("XebsSkinTabSheet2"));
  XebsSkinTabSheet3->setObjectName(QStringLiteral("XebsSkinTabSheet3"));
  XebsSkinTabSheet4->setObjectName(QStringLiteral("XebsSkinTabSheet4"));

  // "Contenu".
  QWidget* t1 = XebsSkinTabSheet1;
  GroupBoxPlageImpression =
      Groupe(t1, "GroupBoxPlageImpression", "FicpparmPlageImpression", 5, 3, 571, 66);
  Etiquette(GroupBoxPlageImpression, "LabelJourDebut", "FicPPARMStrDu", "Du", 10, 18, 25);
  LeJourAuDebut = Liste(GroupBoxPlageImpression, "LeJourAuDebut", 35, 16, 100);
  Etiquette(GroupBoxPlageImpression, "LabelJourFin", "FicPPARMStrAu", "au", 140, 18, 20);
  LeJourALaFin = Liste(GroupBoxPlageImpression, "LeJourALaFin", 162, 16, 100);
  Etiquette(GroupBoxPlageImpression, "LabelDebutHeure", "WinConstDe", "de", 275, 18, 20);
  DebutHeure = Liste(GroupBoxPlageImpression, "DebutHeure", 297, 16, 80);
  Etiquette(GroupBoxPlageImpression, "LabelFinHeure", "WinConstA", "à", 385, 18, 15);
  FinHeure = Liste(GroupBoxPlageImpression, "FinHeure", 402, 16, 80);
  LeJourAuDebut->OnChange = [this](TXebsSkinComboBox&) { LeJourAuDebut1Change(); };
  LeJourALaFin->OnChange = [this](TXebsSkinComboBox&) { LeJourALaFin1Change(); };
  DebutHeure->OnChange = [this](TXebsSkinComboBox&) { DebutHeure1Change(); };
  FinHeure->OnChange = [this](TXebsSkinComboBox&) { FinHeure1Change(); };
  // Here the flag before the coordinates is false: checked stores 1. The "Sans..." fields of the
  // content boxes take true, so that a checked "Salles" stores 0 in SansProfSalle.
  BtnZoneUtile = Case(GroupBoxPlageImpression, "BtnZoneUtile", "FicpparmBtnZoneUtile",
                      "Ajuster automatiquement la plage d'impression", Octet(&P::ZoneUtile), false,
                      10, 42, 400);

  GroupBoxCoursAImprimer =
      Groupe(t1, "GroupBoxCoursAImprimer", "FicpparmCourAImprimer", 5, 72, 571, 72);
  BtnQueAnneeComplete =
      Radio(GroupBoxCoursAImprimer, "BtnQueAnneeComplete", "FicpparmBtnQueAnneeComplete",
            "Cours annuels uniquement", 10, 16, 400);
  BtnAnneeCompleteAvec =
      Radio(GroupBoxCoursAImprimer, "BtnAnneeCompleteAvec", "FicpparmBtnAnneeCompleteAvec",
            "Tous les cours sur une seule grille", 10, 34, 400);
  BtnAnneeCompleteAvecSeparement =
      Radio(GroupBoxCoursAImprimer, "BtnAnneeCompleteAvecSeparement",
            "FicpparmBtnAnneeCompleteAvecSeparement", "Une grille par période", 10, 52, 400);
  // The three radios are coded on two bytes: yearly courses only is QueAnneeComplete 1 and
  // UneGrilleParPeriode 0, a single grid for all is 0 and 0, a grid per period is 0 and 1. Each
  // handler writes both bytes, so the two are never left at 1 together, then AppliquerPeriodes
  // adjusts the boxes that depend on the choice.
  BtnQueAnneeComplete->OnClick = [this](TXeCustomCBRB&) {
    Champ(&P::QueAnneeComplete) = 1;
    Champ(&P::UneGrilleParPeriode) = 0;
    AppliquerPeriodes();
  };
  BtnAnneeCompleteAvec->OnClick = [this](TXeCustomCBRB&) {
    Champ(&P::QueAnneeComplete) = 0;
    Champ(&P::UneGrilleParPeriode) = 0;
    AppliquerPeriodes();
  };
  BtnAnneeCompleteAvecSeparement->OnClick = [this](TXeCustomCBRB&) {
    Champ(&P::UneGrilleParPeriode) = 1;
    Champ(&P::QueAnneeComplete) = 0;
    AppliquerPeriodes();
  };

  ContenuProfesseurs = Groupe(t1, "ContenuProfesseurs", "FicpparmContenuDesCours", 5, 147, 571, 86);
  QWidget* g = ContenuProfesseurs;
  ContenirProfSalle = Case(g, "ContenirProfSalle", "FicPPARMStrContSall", "Salles",
                           Octet(&P::SansProfSalle), true, 10, 18, 130);
  ContenirProfClasse = Case(g, "ContenirProfClasse", "FicPPARMStrContClas", "Classes",
                            Octet(&P::SansProfClasse), true, 10, 38, 130);
  ContenirProfMatiere = Case(g, "ContenirProfMatiere", "FicPPARMStrContMat", "Matières",
                             Octet(&P::SansProfMatiere), true, 10, 58, 130);
  ContenirProfPond = Case(g, "ContenirProfPond", "FicPParmPonderations", "Pondérations",
                          Octet(&P::SansProfPond), true, 150, 18, 130);
  ContenirProfAlt = Case(g, "ContenirProfAlt", "FicPParmAlternances", "Alternances",
                         Octet(&P::SansProfAlt), true, 150, 38, 130);
  // The teachers', classes' and rooms' groups each have a box on this same field. They do not
  // disturb one another, since the byte written is that of the current kind and FormActivate shows
  // one content group at a time.
  ContenirProfClasseComplet =
      Case(g, "ContenirProfClasseComplet", "FicPPARMNomCompletDesParties",
           "Nom complet des parties", Octet(&P::SansNomCompletParties), true, 150, 58, 180);
  ContenirProfSite = Case(g, "ContenirProfSite", "FicPParmSites", "Sites", Octet(&P::SansProfSite),
                          true, 340, 18, 100);
  ContenirProfLibelleCours =
      Case(g, "ContenirProfLibelleCours", "FicPParmLibelleCours", "Libellé cours",
           Octet(&P::SansProfLibelleCours), true, 340, 38, 130);
  // Bound to the byte that the pair of radios in the classes' group writes too, there as one half
  // of a choice, here as a plain yes or no.
  ContenirProfesseurGroupe = Case(g, "ContenirProfesseurGroupe", "FicPParmGroupePrecise",
                                  "Grp. précisé", Octet(&P::GroupePrecise), false, 340, 58, 130);

  ContenuClasses = Groupe(t1, "ContenuClasses", "FicpparmContenuDesCours", 5, 147, 571, 106);
  g = ContenuClasses;
  ContenirClasseSalle = Case(g, "ContenirClasseSalle", "FicPPARMStrContSall", "Salles",
                             Octet(&P::SansClasseSalle), true, 10, 18, 120);
  ContenirClasseGroupeOuPartie =
      Case(g, "ContenirClasseGroupeOuPartie", "FicpparmGroupesEtParties", "Groupes / Parties",
           Octet(&P::SansClasseGroupeOuPartie), true, 10, 38, 150);
  ContenirClasseMatiere = Case(g, "ContenirClasseMatiere", "FicPPARMStrContMat", "Matières",
                               Octet(&P::SansClasseMatiere), true, 10, 58, 120);
  ContenirClasseProf = Case(g, "ContenirClasseProf", "FicPPARMContenuProf", "Professeurs",
                            Octet(&P::SansClasseProf), true, 10, 78, 120);
  ContenirClassePond = Case(g, "ContenirClassePond", "FicpparmPonderations", "Pondérations",
                            Octet(&P::SansClassePond), true, 170, 18, 120);
  ContenirClasseAlt = Case(g, "ContenirClasseAlt", "FicPParmAlternances", "Alternances",
                           Octet(&P::SansClasseAlt), true, 170, 38, 120);
  ContenirClasseLibellePartieComplet =
      Case(g, "ContenirClasseLibellePartieComplet", "FicPPARMNomCompletDesParties",
           "Nom complet des parties", Octet(&P::SansNomCompletParties), true, 170, 58, 180);
  ContenirClasseSite = Case(g, "ContenirClasseSite", "FicPParmSites", "Sites",
                            Octet(&P::SansClasseSite), true, 360, 18, 90);
  ContenirClasseLibelleCours =
      Case(g, "ContenirClasseLibelleCours", "FicPParmLibelleCours", "Libellé cours",
           Octet(&P::SansClasseLibelleCours), true, 360, 38, 130);
  ContenirClasseProfLibelle =
      Radio(g, "ContenirClasseProfLibelle", "FicPPARMNom", "Nom", 130, 78, 60);
  ContenirClasseProfAbreviation =
      Radio(g, "ContenirClasseProfAbreviation", "FicPPARMContenuProfAbreviation", "Abréviation",
            195, 78, 110);
  ContenirClasseProfLibelle->OnClick = [this](TXeCustomCBRB&) {
    Champ(&P::ClasseProfAbreviation) = 0;
  };
  ContenirClasseProfAbreviation->OnClick = [this](TXeCustomCBRB&) {
    Champ(&P::ClasseProfAbreviation) = 1;
  };
  // A panel apart for this pair, as the group already holds the name / abbreviation pair directly;
  // the two questions are answered independently.
  PanelRadioBtn1 = new QWidget(g);
  PanelRadioBtn1->setObjectName(QStringLiteral("PanelRadioBtn1"));
  PanelRadioBtn1->setGeometry(355, 56, 210, 44);
  ContenirClasseGroupe = Radio(PanelRadioBtn1, "ContenirClasseGroupe", "FicPParmGroupeOuPartie",
                               "Groupes ou parties", 5, 2, 200);
  ContenirClasseUniquementPartie =
      Radio(PanelRadioBtn1, "ContenirClasseUniquementPartie", "FicPParmUniquementLesParties",
            "Uniquement les parties", 5, 22, 200);
  // Both radios share this handler, and it rewrites both bytes from the state shown. One radio
  // checked therefore clears the other's byte, whichever was clicked.
  const auto paire = [this](TXeCustomCBRB&) {
    Champ(&P::UniquementParties) = ContenirClasseUniquementPartie->Checked() ? 1 : 0;
    Champ(&P::GroupePrecise) = ContenirClasseGroupe->Checked() ? 1 : 0;
  };
  ContenirClasseGroupe->OnClick = paire;
  ContenirClasseUniquementPartie->OnClick = paire;

  ContenuSalles = Groupe(t1, "ContenuSalles", "FicpparmContenuDesCours", 5, 147, 571, 106);
  g = ContenuSalles;
  ContenirSalleClasse = Case(g, "ContenirSalleClasse", "FicPPARMStrContClas", "Classes",
                             Octet(&P::SansSalleClasse), true, 10, 18, 120);
  ContenirSalleProf = Case(g, "ContenirSalleProf", "FicPPARMContenuProf", "Professeurs",
                           Octet(&P::SansSalleProf), true, 10, 38, 120);
  ContenirSalleProfLibelle =
      Radio(g, "ContenirSalleProfLibelle", "FicPPARMNom", "Nom", 130, 38, 60);
  ContenirSalleProfAbreviation =
      Radio(g, "ContenirSalleProfAbreviation", "FicPPARMContenuProfAbreviation", "Abréviation", 195,
            38, 110);
  ContenirSalleProfLibelle->OnClick = [this](TXeCustomCBRB&) {
    Champ(&P::SalleProfAbreviation) = 0;
  };
  ContenirSalleProfAbreviation->OnClick = [this](TXeCustomCBRB&) {
    Champ(&P::SalleProfAbreviation) = 1;
  };
  ContenirSalleMatiere = Case(g, "ContenirSalleMatiere", "FicPPARMStrContMat", "Matières",
                              Octet(&P::SansSalleMatiere), true, 10, 58, 120);
  ContenirSallePond = Case(g, "ContenirSallePond", "FicpparmPonderations", "Pondérations",
                           Octet(&P::SansSallePond), true, 10, 78, 120);
  ContenirSalleAlt = Case(g, "ContenirSalleAlt", "FicPParmAlternances", "Alternances",
                          Octet(&P::SansSalleAlt), true, 320, 18, 120);
  ContenirSalleClasseComplet =
      Case(g, "ContenirSalleClasseComplet", "FicPPARMNomCompletDesParties",
           "Nom complet des parties", Octet(&P::SansNomCompletParties), true, 320, 38, 180);
  ContenirSalleSite = Case(g, "ContenirSalleSite", "FicPParmSites", "Sites",
                           Octet(&P::SansSalleSite), true, 320, 58, 90);
  ContenirSalleLibelleCours =
      Case(g, "ContenirSalleLibelleCours", "FicPParmLibelleCours", "Libellé cours",
           Octet(&P::SansSalleLibelleCours), true, 320, 78, 130);
  ContenirSalleGroupe = Case(g, "ContenirSalleGroupe", "FicPParmGroupePrecise", "Grp. précisé",
                             Octet(&P::GroupePrecise), false, 450, 18, 110);

  GroupBoxRemplacement =
      Groupe(t1, "GroupBoxRemplacement", "FicpparmPlagesPrivilegieesRemplacement", 5, 236, 571, 44);
  CheckBoxLegendeRemplacement =
      Case(GroupBoxRemplacement, "CheckBoxLegendeRemplacement", "FicPParmLegendeRemplacement",
           "Imprimer la légende", Seul(&P::LegendeRemplacement), false, 300, 18, 200);
  CheckBoxPriorite1 = Case(GroupBoxRemplacement, "CheckBoxPriorite1", "FicAffRemplacementPriorite1",
                           "Priorité 1", Seul(&P::Priorite1), false, 10, 18, 130);
  CheckBoxPriorite2 = Case(GroupBoxRemplacement, "CheckBoxPriorite2", "FicAffRemplacementPriorite2",
                           "Priorité 2", Seul(&P::Priorite2), false, 150, 18, 130);
  // Adds to the handler that the binding installed. The earlier handler is copied and called
  // first, because the test that follows reads the bytes it has just written: the legend can be
  // ticked once at least one priority is printed.
  for (TXeSkinCheckBox* p : {CheckBoxPriorite1, CheckBoxPriorite2}) {
    auto ecrire = p->OnClick;
    p->OnClick = [this, ecrire](TXeCustomCBRB& s) {
      ecrire(s);
      CheckBoxLegendeRemplacement->setEnabled(Reglages().Priorite1 == 1 ||
                                              Reglages().Priorite2 == 1);
    };
  }

  XeSkinGroupBoxEnteteEtPiedDePage = Groupe(t1, "XeSkinGroupBoxEnteteEtPiedDePage",
                                            "FicPparmEnteteEtPiedDePage", 5, 283, 571, 100);
  g = XeSkinGroupBoxEnteteEtPiedDePage;
  Etiquette(g, "LabelTitreDePage", "FicpparmLabelTitreDePage", "Commentaire accolé au titre :", 10,
            18, 200);
  TitreDePage = new TXeSkinMemo(g);
  TitreDePage->setObjectName(QStringLiteral("TitreDePage"));
  TitreDePage->setGeometry(210, 16, 350, 36);
  TitreDePage->SetMaxLength(100);
  TitreDePage->OnChange = [this](TXeSkinMemo& m) { Champ(&P::TitreDePage) = m.Text(); };
  Etiquette(g, "LabelPiedDePage", "FicpparmLabelPiedDePage", "Pied de page :", 10, 58, 200);
  PieddePage = new TXeSkinMemo(g);
  PieddePage->setObjectName(QStringLiteral("PieddePage"));
  PieddePage->setGeometry(210, 56, 350, 36);
  PieddePage->SetMaxLength(255);
  PieddePage->OnChange = [this](TXeSkinMemo& m) { Champ(&P::PiedDePage) = m.Text(); };

  // "Mise en page".
  QWidget* t2 = XebsSkinTabSheet2;
  Visualisation1 = new TVisualisation(t2);
  Visualisation1->setObjectName(QStringLiteral("Visualisation1"));
  Visualisation1->setGeometry(5, 5, 230, 230);
  // Starting margins of the miniature, in millimetres; AffecterLesValeurs replaces them through
  // the margin handlers.
  Visualisation1->SetMargeGauche(15);
  Visualisation1->SetMargeDroite(15);
  Visualisation1->SetMargeHaut(15);
  Visualisation1->SetMargeBas(15);
  Visualisation1->SetFormat(TVisualisation::Portrait);
  Visualisation1->SetOrientation(TVisualisation::Ordonnee);
  GroupBoxOrientation =
      Groupe(t2, "GroupBoxOrientation", "FicPPARMStrOrientation", 240, 3, 336, 66);
  auto* panelPage = new QWidget(GroupBoxOrientation);
  panelPage->setObjectName(QStringLiteral("XeSkinPanelPage"));
  panelPage->setGeometry(5, 16, 326, 22);
  RadioButtonPortrait =
      Radio(panelPage, "RadioButtonPortrait", "FicPPARMStrPortrait", "Portrait", 5, 1, 120);
  RadioButtonPaysage =
      Radio(panelPage, "RadioButtonPaysage", "FicPPARMStrPaysage", "Paysage", 150, 1, 120);
  RadioButtonPortrait->OnClick = [this](TXeCustomCBRB&) { RadioButtonPortraitClick(); };
  RadioButtonPaysage->OnClick = [this](TXeCustomCBRB&) { RadioButtonPaysageClick(); };
  Etiquette(GroupBoxOrientation, "LabelAxe", "FicpparmLabelAxeHorizontal", "Axes horizontal :", 10,
            40, 110);
  auto* panelAxe = new QWidget(GroupBoxOrientation);
  panelAxe->setObjectName(QStringLiteral("XeSkinPanelAxe"));
  panelAxe->setGeometry(120, 38, 210, 22);
  RadioButtonHeureAxeHorizontal =
      Radio(panelAxe, "RadioButtonHeureAxeHorizontal", "FicpparmHeure", "Heures", 5, 1, 90);
  RadioButtonJourAxeHorizontal =
      Radio(panelAxe, "RadioButtonJourAxeHorizontal", "FicpparmJours", "Jours", 100, 1, 90);
  // The setting and the miniature change together: hours across go with Ordonnee, days across with
  // Abscisse. AffecterLesValeurs uses the same pairing when it loads.
  RadioButtonHeureAxeHorizontal->OnClick = [this](TXeCustomCBRB&) {
    Champ(&P::HeureAxeHorizontal) = 1;
    Visualisation1->SetOrientation(TVisualisation::Ordonnee);
  };
  RadioButtonJourAxeHorizontal->OnClick = [this](TXeCustomCBRB&) {
    Champ(&P::HeureAxeHorizontal) = 0;
    Visualisation1->SetOrientation(TVisualisation::Abscisse);
  };
  GroupBoxDispo = Groupe(t2, "GroupBoxDispo", "FicPPARMStrDisposition", 240, 72, 336, 100);
  Etiquette(GroupBoxDispo, "LabelNombreZEMParPage", "FicPPARMStrNombreZem",
            "Nombre d'emploi du temps par page :", 10, 16, 300);
  std::array<TXeFlatBoutonImage**, 8> boutons = {&SpeedButton1X1, &SpeedButton2X1, &SpeedButton1X2,
                                                 &SpeedButton3X1, &SpeedButton1X3, &SpeedButton2X2,
                                                 &SpeedButton3X2, &SpeedButton2X3};
  // Creates the buttons from the table in one pass and stores each in its member. X and Y are
  // copied into the click handler, so it does not depend on the loop. The group index of 1 on all
  // of them makes them one set, of which one stays pressed.
  for (std::size_t i = 0; i < boutons.size(); ++i) {
    auto* b = new TXeFlatBoutonImage(GroupBoxDispo);
    b->setObjectName(VersQString(Dispositions[i].Nom));
    b->SetGroupIndex(1);
    b->setGeometry(10 + static_cast<int>(i) * 40, 38, 38, 38);
    const int x = Dispositions[i].X, y = Dispositions[i].Y;
    connect(b, &QAbstractButton::clicked, this, [this, b, x, y] { Disposition(b, x, y); });
    *boutons[i] = b;
  }
  // The actualised week has none of these five.
  if (!actualise_)
    CheckBoxMemeGrilleSurPage =
        Case(GroupBoxDispo, "CheckBoxMemeGrilleSurPage", "FicPParmMemeGrilleSurPage",
             "CheckBoxMemeGrilleSurPage", Seul(&P::MemeGrilleSurPage), false, 10, 78, 300);
  GroupBoxMarges = Groupe(t2, "GroupBoxMarges", "FicPPARMStrMarges", 240, 175, 336, 60);
  // Places a label and, right after its 60 pixels, the edit, raised by 2 so that the text lines
  // up.
  const auto marge = [this](const char* nom, const char* nomLabel, const char* cle,
                            const char* texte, int x, int y) {
    Etiquette(GroupBoxMarges, nomLabel, cle, texte, x, y, 60);
    return CI::EditionMillimetres(GroupBoxMarges, nom, x + 60, y - 2);
  };
  MaskEditHaut = marge("MaskEditHaut", "LabelMargeHaut", "FicPPARMStrHaut", "Haut :", 10, 18);
  MaskEditBas = marge("MaskEditBas", "LabelMargeBas", "FicPPARMStrBas", "Bas :", 10, 38);
  MaskEditGauche =
      marge("MaskEditGauche", "LabelMargeGauche", "FicPPARMStrGauche", "Gauche :", 170, 18);
  MaskEditDroite =
      marge("MaskEditDroite", "LabelMargeDroite", "FicPPARMStrDroite", "Droite :", 170, 38);
  // The margins are checked when the edit is left, not at each key, so a half-typed value is not
  // cut down under the user's fingers.
  MaskEditHaut->OnExit = [this](TXebsSkinEdit&) { EditHautChange(); };
  MaskEditBas->OnExit = [this](TXebsSkinEdit&) { EditBasChange(); };
  MaskEditGauche->OnExit = [this](TXebsSkinEdit&) { EditGaucheChange(); };
  MaskEditDroite->OnExit = [this](TXebsSkinEdit&) { EditDroiteChange(); };

  // "Police".
  QWidget* t3 = XebsSkinTabSheet3;
  auto* gp = Groupe(t3, "GroupBoxNomPolice", "FicpparmOptionsCaracteres", 5, 3, 571, 50);
  NomDuFont = Liste(gp, "NomDuFont", 10, 18, 300);
  NomDuFont->OnChange = [this](TXebsSkinComboBox& l) { Champ(&P::NomPolice) = l.Text(); };
  auto* gt = Groupe(t3, "GroupBoxTaillePoliceCours", "FicpparmOptionsTailles", 5, 56, 571, 70);
  Etiquette(gt, "LabelStandard", "FicPPARMStrTailleStd", "Taille souhaitée :", 10, 18, 200);
  TailleStandard = Liste(gt, "TailleStandard", 220, 16, 60);
  Etiquette(gt, "LabelMinimale", "FicPPARMStrTailleMin", "Taille minimale autorisée :", 10, 42,
            200);
  TailleMinimale = Liste(gt, "TailleMinimale", 220, 40, 60);
  // Item i holds size i + 1; the handlers and the loading convert between index and size with that
  // offset of one.
  for (int i = 1; i <= 20; ++i) {
    TailleStandard->AjouterElement(std::to_string(i));
    TailleMinimale->AjouterElement(std::to_string(i));
  }
  TailleStandard->OnChange = [this](TXebsSkinComboBox&) { TailleStandard1Change(); };
  TailleMinimale->OnChange = [this](TXebsSkinComboBox&) { TailleMinimale1Change(); };

  // "Options".
  QWidget* t4 = XebsSkinTabSheet4;
  GroupBoxEntete = Groupe(t4, "GroupBoxEntete", "FicpparmGroupBoxEntete", 5, 3, 280, 64);
  DateEtHoraire = Case(GroupBoxEntete, "DateEtHoraire", "FicpparmDateEtHoraire", "Date et heure",
                       Octet(&P::DateEtHoraire), false, 10, 16, 130);
  NumeroDePage = Case(GroupBoxEntete, "NumeroDePage", "FicpparmNumeroDePage", "Numéro de page",
                      Octet(&P::NumeroDePage), false, 140, 16, 130);
  // Left out of the actualised week, like the marks further down. Code that touches these members
  // has to test them for null first, as FormCreate and AppliquerPeriodes do.
  if (!actualise_)
    NomPeriodeDansTitre =
        Case(GroupBoxEntete, "NomPeriodeDansTitre", "FicpparmPeriodeDansTitre",
             "Période dans le titre de page", Octet(&P::NomPeriodeDansTitre), false, 10, 38, 260);
  GroupBoxCouleur = Groupe(t4, "GroupBoxCouleur", "FicpparmGroupBoxCouleur", 290, 3, 286, 64);
  SansFontSur = Radio(GroupBoxCouleur, "SansFontSur", "FicpparmSansFontSur", "Aucune", 10, 16, 130);
  FontGrisSur =
      Radio(GroupBoxCouleur, "FontGrisSur", "FicpparmFontGrisSur", "Fond monochrome", 140, 16, 140);
  TextCouleurSur = Radio(GroupBoxCouleur, "TextCouleurSur", "FicpparmTextEnCouleur",
                         "Texte en couleur", 10, 38, 130);
  FontCouleurSur = Radio(GroupBoxCouleur, "FontCouleurSur", "FicpparmFontEnCouleur",
                         "Fond en couleur", 140, 38, 140);
  // The colour choice is kept as four bytes, one per radio, and each click rewrites them all from
  // what is checked. That leaves a single byte at 1, which the loading counts on when it tests
  // them one after the other.
  for (TXeRadioButton* r : {SansFontSur, FontGrisSur, TextCouleurSur, FontCouleurSur})
    r->OnClick = [this](TXeCustomCBRB&) {
      Champ(&P::SansCouleur) = SansFontSur->Checked() ? 1 : 0;
      Champ(&P::FondGris) = FontGrisSur->Checked() ? 1 : 0;
      Champ(&P::TexteCouleur) = TextCouleurSur->Checked() ? 1 : 0;
      Champ(&P::FondCouleur) = FontCouleurSur->Checked() ? 1 : 0;
    };
  GroupBoxIndispo = Groupe(t4, "GroupBoxIndispo", "FicpparmGroupBoxIndispo", 5, 70, 280, 86);
  Etiquette(GroupBoxIndispo, "LabelUnZEMParPage", "FicpparmUnZemParPage",
            "(dans le cas d'un ZEM par page)", 10, 14, 260);
  Renvois = Case(GroupBoxIndispo, "Renvois", "FicpparmRenvois", "Renvois ", Octet(&P::Renvois),
                 false, 10, 50, 130);
  if (!actualise_) {
    Indispo = Case(GroupBoxIndispo, "Indispo", "FicpparmIndispo", "Indisponibilités (--)",
                   Octet(&P::Indispo), false, 10, 34, 260);
    Voeux = Case(GroupBoxIndispo, "Voeux", "FicpparmVoeux", "Voeux  (++)", Octet(&P::Voeux), false,
                 140, 50, 130);
    IndispoS = Case(GroupBoxIndispo, "IndispoS", "FicpparmIndispoS",
                    "Indisponibilités souples (..)", Octet(&P::IndispoSouples), false, 10, 66, 260);
  }
  GroupBoxPriorieimp =
      Groupe(t4, "GroupBoxPriorieimp", "FicpparmGroupBoxPriorieimp", 290, 70, 286, 44);
  LaVitesse = Radio(GroupBoxPriorieimp, "LaVitesse", "FicpparmLaVitesse", "Vitesse", 10, 18, 120);
  LaQualite = Radio(GroupBoxPriorieimp, "LaQualite", "FicpparmLaQualite", "Qualité", 140, 18, 120);
  // One byte for two radios: 1 is speed, 0 is quality.
  LaVitesse->OnClick = [this](TXeCustomCBRB&) { Champ(&P::Vitesse) = 1; };
  LaQualite->OnClick = [this](TXeCustomCBRB&) { Champ(&P::Vitesse) = 0; };
  GroupBoxMiseEnPage =
      Groupe(t4, "GroupBoxMiseEnPage", "FicpparmGroupBoxMiseEnPage", 290, 117, 286, 44);
  GrilleDZem = Case(GroupBoxMiseEnPage, "GrilleDZem", "FicpparmGrilleDZem", "Quadrillage ",
                    Octet(&P::Quadrillage), false, 10, 18, 120);
  FinMatin = Case(GroupBoxMiseEnPage, "FinMatin", "FicpparmFinMatin", "Traits de la  mi-journée",
                  Octet(&P::FinMatin), false, 140, 18, 140);
  GroupBoxHoraire = Groupe(t4, "GroupBoxHoraire", "FicpparmGroupBoxHoraire", 5, 159, 280, 86);
  HoraireDetaille1 = Radio(GroupBoxHoraire, "HoraireDetaille1", "FicpparmHoraireDetaille1",
                           "Sur la grille", 10, 16, 130);
  HoraireDetaille2 = Radio(GroupBoxHoraire, "HoraireDetaille2", "FicpparmHoraireDetaille2",
                           "Dans le cours", 10, 36, 130);
  HoraireDetaille3 = Radio(GroupBoxHoraire, "HoraireDetaille3", "FicpparmHoraireDetaille3",
                           "Par séquence", 10, 56, 130);
  // Three choices on two bytes again: on the grid is HoraireSurGrille 1, in the course is
  // HoraireDansCours 1, by sequence is both at 0. Each handler clears the byte it does not set.
  HoraireDetaille1->OnClick = [this](TXeCustomCBRB&) {
    Champ(&P::HoraireSurGrille) = 1;
    Champ(&P::HoraireDansCours) = 0;
  };
  HoraireDetaille2->OnClick = [this](TXeCustomCBRB&) {
    Champ(&P::HoraireDansCours) = 1;
    Champ(&P::HoraireSurGrille) = 0;
  };
  HoraireDetaille3->OnClick = [this](TXeCustomCBRB&) {
    Champ(&P::HoraireSurGrille) = 0;
    Champ(&P::HoraireDansCours) = 0;
  };
  BtnModifierHoraire = Bouton(GroupBoxHoraire, "BtnModifierHoraire",
                              "FicpparmModifierLesHorairesAImprimer", "Modifier les horaires", 0);
  BtnModifierHoraire->setGeometry(140, 34, 135, 25);
  connect(BtnModifierHoraire, &QAbstractButton::clicked, this,
          [this] { BtnModifierHoraireClick(); });
  GroupBoxOptClasse =
      Groupe(t4, "GroupBoxOptClasse", "FicpparmInfosComplementairesClasse", 290, 164, 286, 106);
  g = GroupBoxOptClasse;
  ClasseProfPrincipal =
      Case(g, "ClasseProfPrincipal", "FicpparmClasseProfPrincipal", "Professeur principal",
           Octet(&P::SansClasseProfPrincipal), true, 10, 16, 200);
  // Bound to slot 2 of Infos whatever the current kind, while the teachers' "Infos" box further
  // down is bound to slot 0. The two boxes therefore keep separate answers, even when the zoomed
  // grid decides which of them is shown.
  ClasseInfos = Case(g, "ClasseInfos", "FicpparmClasseInfos", "Infos", Octet(&P::Infos, 2), false,
                     210, 16, 70);
  ClassePedaProf = Case(g, "ClassePedaProf", "FicpparmClassePedaProf", "Equipe pédagogique",
                        Octet(&P::SansClassePedaProf), true, 10, 38, 200);
  ClassePeda = Case(g, "ClassePeda", "FicpparmClassePeda", "Matière enseignée",
                    Octet(&P::SansClassePeda), true, 30, 58, 200);
  ClassePedaHoraire =
      Case(g, "ClassePedaHoraire", "FicpparmClassePedaHoraire", "Heures d'enseignement",
           Octet(&P::SansClassePedaHoraire), true, 30, 78, 200);
  {
    // Wrapped like the priorities: the byte is written first, then the two details of the teaching
    // team are offered only while the team itself is printed.
    auto ecrire = ClassePedaProf->OnClick;
    ClassePedaProf->OnClick = [this, ecrire](TXeCustomCBRB& s) {
      ecrire(s);
      ClassePeda->setEnabled(s.Checked());
      ClassePedaHoraire->setEnabled(s.Checked());
    };
  }
  GroupBoxOptProf =
      Groupe(t4, "GroupBoxOptProf", "FicpparmInfosComplementairesProfesseur", 290, 164, 286, 106);
  g = GroupBoxOptProf;
  ProfHSA = Case(g, "ProfHSA", "FicpparmProfHSA", "HSA", Octet(&P::SansHSA), true, 10, 16, 80);
  ProfAHE = Case(g, "ProfAHE", "FicpparmProfAHE", "AHE", Octet(&P::SansAHE), true, 100, 16, 80);
  ProfDuree =
      Case(g, "ProfDuree", "FicpparmProfDuree", "Durée", Octet(&P::SansDuree), true, 190, 16, 80);
  ProfLeurs = Case(g, "ProfLeurs", "FicpparmLesclassesdontilestprofesseurprincipal",
                   "Les classes dont il est professeur principal", Octet(&P::SansProfLeurs), true,
                   10, 38, 270);
  ProfInfos =
      Case(g, "ProfInfos", "FicpparmProfInfos", "Infos", Octet(&P::Infos, 0), false, 10, 58, 80);
  ProfCompoDesGroupes =
      Case(g, "ProfCompoDesGroupes", "FicpparmProfCompoDesGroupes", "Composition des groupes",
           Octet(&P::SansCompoDesGroupes), true, 10, 78, 250);

  // The dependent boxes of the content groups (besides the activation's).
  const auto suivre = [](TXeSkinCheckBox* maitre, std::vector<QWidget*> esclaves) {
    auto ecrire = maitre->OnClick;
    maitre->OnClick = [ecrire, esclaves](TXeCustomCBRB& s) {
      ecrire(s);
      for (QWidget* w : esclaves) w->setEnabled(s.Checked());
    };
  };
  suivre(ContenirProfClasse, {ContenirProfClasseComplet, ContenirProfesseurGroupe});
  suivre(ContenirSalleClasse, {ContenirSalleClasseComplet, ContenirSalleGroupe});
  suivre(ContenirClasseGroupeOuPartie, {ContenirClasseLibellePartieComplet, ContenirClasseGroupe,
                                        ContenirClasseUniquementPartie});
  suivre(ContenirClasseProf, {ContenirClasseProfLibelle, ContenirClasseProfAbreviation});
  suivre(ContenirSalleProf, {ContenirSalleProfLibelle, ContenirSalleProfAbreviation});

  // The results tell the caller what was asked: mrCancel for closing, mrYes for the preview, mrOk
  // for printing or mailing. A click handler can still refuse by setting mrNone.
  PanelBoutons = new QWidget(c);
  PanelBoutons->setObjectName(QStringLiteral("PanelBoutons"));
  BtnAnnuler = Bouton(PanelBoutons, "BtnAnnuler", "FicpparmBtnAnnuler", "Fermer", mrCancel);
  BtnAnnuler->Cancel = true;
  BtnPrevoir = Bouton(PanelBoutons, "BtnPrevoir", "FicpparmBtnPrevoir", "Aperçu", mrYes);
  BtnImprimer = Bouton(PanelBoutons, "BtnImprimer", "FicpparmBtnImprimer", "Imprimer", mrOk);
  BtnImprimerMailer = Bouton(PanelBoutons, "BtnImprimerMailer", "FicpparmBtnImprimerMailer",
                             "Imprimer / Mailer", mrOk);
  connect(BtnAnnuler, &QAbstractButton::clicked, this, [this] { BtnAnnuler1Click(); });
  connect(BtnPrevoir, &QAbstractButton::clicked, this, [this] { BtnPrevoir1Click(); });
  connect(BtnImprimer, &QAbstractButton::clicked, this, [this] { BtnImprimerClick(); });
  connect(BtnImprimerMailer, &QAbstractButton::clicked, this, [this] { BtnImprimerMailerClick(); });
}

// Traduire runs first, since it gives each keyed control its plain caption and would wipe out the
// counts added afterwards. The tabs are captioned by hand, and the three choices get the number
// they would print, for instance "Extraction (12)".
void TFicheParamImpZEM::Textes() {
  CI::Traduire(this);
  XebsSkinTabSheet1->SetCaption(TexteFiche("FicpparmTabbedNoteBookPages0"));
  XebsSkinTabSheet2->SetCaption(TexteFiche("FicpparmTabbedNoteBookPages1"));
  XebsSkinTabSheet3->SetCaption(TexteFiche("FicpparmTabbedNoteBookPages2"));
  XebsSkinTabSheet4->SetCaption(TexteFiche("FicpparmTabbedNoteBookPages3"));
  RadioBtnSelection->SetCaption(TexteFiche("FicpparmSelection") + "  (" +
                                std::to_string(U::NombreRessourcesAImprimer(U::ChoixSelection)) +
                                ")");
  RadioBtnExtraction->SetCaption(TexteFiche("FicpparmExtraction") + " (" +
                                 std::to_string(U::NombreRessourcesAImprimer(U::ChoixExtraction)) +
                                 ")");
  RadioBtnTotalite->SetCaption(TexteFiche("FicpparmTout") + " (" +
                               std::to_string(U::NombreRessourcesAImprimer(U::ChoixTout)) + ")");
  Visualisation1->SetLibellePiedDePage(TexteFiche("WinConstPiedDePage"));
  Visualisation1->SetItems1({TexteFiche("FicpparmTLun"), TexteFiche("FicpparmMar"),
                             TexteFiche("FicpparmMer"), TexteFiche("FicpparmJeu"),
                             TexteFiche("FicpparmVen"), TexteFiche("FicpparmSam")});
}

// Lays the window out for the list current when it is created: which content group takes the
// space, how tall the tabs and the window become. It also restores the tab last used, translates
// the captions and fills the lists of days. The values of the settings come later, in FormShow.
void TFicheParamImpZEM::FormCreate() {
  const std::uint8_t liste = TypeListeCourante();
  XebsSkinPageControl1->SetTabIndex(FicParamImpZEM::DernierOnglet);
  GroupBoxOptClasse->hide();
  GroupBoxOptProf->hide();
  // The group of periods is a matter of the ordinary week only. Its visibility is settled before
  // the stacking, which leaves out hidden groups.
  const bool periodes = !actualise_ && PeriodesAffichees();
  GroupBoxCoursAImprimer->setVisible(periodes);
  // The groups of each tab stacked under one another, 3 pixels apart.
  const auto empiler = [](std::initializer_list<QWidget*> groupes, int haut) {
    for (QWidget* g : groupes) {
      if (!g || g->isHidden()) continue;
      g->move(g->x(), haut);
      haut += g->height() + 3;
    }
    return haut;
  };
  // The classes' content is the default, so lists 2, 3 and 4 need no case of their own. For list 5
  // null means that no content group takes room; empiler accepts that. In list 6 the zoomed
  // resource decides.
  QWidget* contenu = ContenuClasses;
  if (liste == 1) contenu = ContenuProfesseurs;
  // The actualised week has no rooms' occupation.
  if (liste == 5) contenu = OccupationSalles() && !actualise_ ? nullptr : ContenuSalles;
  if (liste == 6 && !actualise_) {
    const std::uint8_t g = GenreRessourceImprimee();
    contenu = g == 0   ? static_cast<QWidget*>(ContenuProfesseurs)
              : g == 4 ? ContenuSalles
                       : ContenuClasses;
  }
  // The content groups not wanted are hidden just for the time of the stacking and shown again
  // right after. Which one stays visible is the business of FormActivate.
  for (QWidget* g : {static_cast<QWidget*>(ContenuProfesseurs),
                     static_cast<QWidget*>(ContenuClasses), static_cast<QWidget*>(ContenuSalles)}) {
    g->move(5, periodes ? 147 : 72);
    if (g != contenu) g->hide();
  }
  int bas = empiler({GroupBoxPlageImpression, GroupBoxCoursAImprimer, contenu,
                     liste == 1 ? static_cast<QWidget*>(GroupBoxRemplacement) : nullptr,
                     XeSkinGroupBoxEnteteEtPiedDePage},
                    3);
  for (QWidget* g : {static_cast<QWidget*>(ContenuProfesseurs),
                     static_cast<QWidget*>(ContenuClasses), static_cast<QWidget*>(ContenuSalles)})
    g->show();
  if ((liste == 2 || liste == 3) && !actualise_)
    GroupBoxOptClasse->move(290, std::max(GroupBoxPriorieimp->geometry().bottom(),
                                          GroupBoxMiseEnPage->geometry().bottom()) +
                                     3);
  // The lowest group of the "Options" the kind shows.
  QWidget* options = GroupBoxOptClasse;
  if (actualise_ && liste == 1) options = GroupBoxOptProf;
  if (actualise_ && liste == 5) options = GroupBoxMiseEnPage;
  // The tabs share one height, so it must suit the tallest: the stack of "Contenu", the miniature
  // and margins of "Mise en page" (240 at least), and the lowest group of "Options".
  bas = std::max({bas, 240, options->geometry().bottom() + 3});
  // The groups of the "Données à imprimer" give way for the courses.
  const int haut = liste == 6 && !actualise_ ? 89 : 134;
  XebsSkinPageControl1->setGeometry(5, haut - 20, 581, bas + 38);
  // bottom() is the last pixel inside the control. With bas at 386 and the tabs at 114, the tabs
  // are 424 high and end at 537, the window is 627 high and the buttons' panel starts at 582.
  const int hauteur = XebsSkinPageControl1->geometry().bottom() + 40 + 50;
  SetClientSize(591, hauteur);
  PanelBoutons->setGeometry(0, hauteur - 45, 591, 40);
  Textes();
  // A students' list prints no unavailability or wish marks. AffecterLesValeurs keeps these boxes
  // disabled when it enables the others.
  if (liste == 3 && !actualise_) {
    Indispo->setEnabled(false);
    IndispoS->setEnabled(false);
    Voeux->setEnabled(false);
  }
  // The worked days of the base, in the week's order.
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // Only worked days are added, so an item's index is its rank among the worked days, not the
  // day's number in the week. Both lists get the same items, which lets the handlers compare their
  // indexes.
  for (int jour = 0; jour < 7; ++jour) {
    if (!infos.JoursOuvres[jour]) continue;
    std::string nom;
    WinJoursOuvres::NomDuJour(jour, true, nom);
    LeJourAuDebut->AjouterElement(nom);
    LeJourALaFin->AjouterElement(nom);
  }
  // A period in the title says something only when there are two or more.
  if (NomPeriodeDansTitre) NomPeriodeDansTitre->setVisible(WinPeriode::Unite().Nombre() >= 2);
}

// FormShow runs at the first show only, so settings and lists are not loaded twice. FormActivate
// follows each time, and must come second: its last step reads which boxes the loading has
// checked.
void TFicheParamImpZEM::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  if (!montree_) {
    montree_ = true;
    FormShow();
  }
  FormActivate();
}

bool TFicheParamImpZEM::event(QEvent* e) {
  const bool r = TXeSkinFormArrondie::event(e);
  // Coming back to the window refreshes its state, since the main window may meanwhile show
  // something else. Before the first show the activation is ignored, as the boxes do not hold the
  // settings yet.
  if (e->type() == QEvent::WindowActivate && montree_) FormActivate();
  return r;
}

// The current printer's name and paper.
void TFicheParamImpZEM::LibellesImprimante() { CI::MontrerImprimante(*LabelImprimante1, LabelFormat1); }

// Loads the settings, then the fonts and the copies, and finally places the buttons. The printer's
// orientation is set in AffecterLesValeurs before anything asks for a margin limit.
void TFicheParamImpZEM::FormShow() {
  LibellesImprimante();
  AffecterLesValeurs();
  NomDuFontRemplir();
  ComboBoxNumCopies->Vider();
  for (int n = 1; n <= 100; ++n) ComboBoxNumCopies->AjouterElement(std::to_string(n));
  // Copies and items differ by one: 3 copies select item 2. A number beyond the list is brought
  // within it, 150 becoming item 99, that is 100 copies; the call that follows writes the adjusted
  // number back to the run and the printer.
  ComboBoxNumCopies->SetItemIndex(std::clamp(U::NombreCopies - 1, 0, 99));
  ComboBoxNumCopiesChange();
  const std::uint8_t liste = TypeListeCourante();
  const std::uint8_t groupe = WinAffichage::GroupeDeTravailCourant;
  // The actualised week mails the teachers' and the students' timetables
  // of the data, the teachers' of the absences, whatever the display.
  const bool mailer =
      actualise_
          ? (groupe == 3 && (liste == 1 || liste == 3)) || (groupe == 6 && liste == 1)
          : groupe == 3 &&
                ((liste == 1 && AffichageCourant("PROF") == 4) ||
                 (liste == 6 && AffichageCourant("COURS") == 3 && GenreRessourceImprimee() == 0) ||
                 (liste == 3 && AffichageCourant("ELEVE") == 4));
  BtnImprimerMailer->setVisible(mailer);
  // Buttons are placed from the right edge leftwards, so the first in the list is the rightmost.
  // When mailing is not offered its button is skipped and the others close up. right() is the last
  // pixel inside, hence the + 1.
  int droite = XebsSkinPageControl1->geometry().right() + 1;
  for (TXebsSkinButton* b : {BtnImprimerMailer, BtnImprimer, BtnPrevoir, BtnAnnuler}) {
    if (b == BtnImprimerMailer && !mailer) continue;
    droite -= b->width();
    b->move(droite, 8);
  }
}

// Starts from nothing, everything hidden and disabled in the content groups, then enables what the
// current list calls for. That makes it repeatable: it runs on every show and activation, and
// nothing of a former list remains. It sets the window's title from the same decision and ends
// with Dependances.
void TFicheParamImpZEM::FormActivate() {
  // Nothing to print in the widest choice means nothing in the narrower ones either, so the launch
  // buttons are disabled together.
  const bool tout = U::NombreRessourcesAImprimer(U::ChoixTout) != 0;
  for (TXebsSkinButton* b : {BtnImprimer, BtnPrevoir, BtnImprimerMailer}) b->setEnabled(tout);
  const std::array<TXeSkinGroupBox*, 3> groupes = {ContenuProfesseurs, ContenuClasses,
                                                   ContenuSalles};
  for (TXeSkinGroupBox* g : groupes) {
    g->hide();
    // The four controls left out are not enabled by the lambdas below; Dependances alone sets
    // them, from the state of their master box.
    for (auto* w : g->findChildren<TXeCustomCBRB*>())
      if (w != ContenirProfesseurGroupe && w != ContenirSalleGroupe && w != ContenirClasseGroupe &&
          w != ContenirClasseUniquementPartie)
        w->setEnabled(false);
  }
  for (TXeSkinCheckBox* s : {ContenirProfSite, ContenirClasseSite, ContenirSalleSite}) s->hide();
  GroupBoxCouleur->show();
  const auto activer = [](std::initializer_list<QWidget*> w) {
    for (QWidget* x : w) x->setEnabled(true);
  };
  // Sites are offered only in an establishment that uses them; the box is enabled either way, its
  // visibility being what counts.
  const auto sites = [](TXeSkinCheckBox* s) {
    s->setVisible(AvecSites());
    s->setEnabled(true);
  };
  const auto eProfesseurs = [&] {
    ContenuProfesseurs->show();
    activer({ContenirProfMatiere, ContenirProfPond, ContenirProfAlt, ContenirProfLibelleCours,
             ContenirProfClasse, ContenirProfClasseComplet, ContenirProfSalle});
    sites(ContenirProfSite);
  };
  const auto eClasses = [&] {
    ContenuClasses->show();
    activer({ContenirClasseMatiere, ContenirClassePond, ContenirClasseAlt,
             ContenirClasseLibelleCours, ContenirClasseProf, ContenirClasseProfLibelle,
             ContenirClasseProfAbreviation, ContenirClasseSalle});
    sites(ContenirClasseSite);
  };
  const auto eSalles = [&] {
    ContenuSalles->show();
    activer({ContenirSalleMatiere, ContenirSallePond, ContenirSalleAlt, ContenirSalleLibelleCours,
             ContenirSalleProf, ContenirSalleProfLibelle, ContenirSalleProfAbreviation,
             ContenirSalleClasse, ContenirSalleClasseComplet});
    sites(ContenirSalleSite);
  };
  // Visibility and state are separate because the group resource of the zoomed grid shows the two
  // boxes without letting them be changed, whereas a groups' list hides them.
  const auto partiesVisibles = [this](bool visibles, bool actives) {
    ContenirClasseGroupeOuPartie->setVisible(visibles);
    ContenirClasseLibellePartieComplet->setVisible(visibles);
    ContenirClasseGroupeOuPartie->setEnabled(actives);
    ContenirClasseLibellePartieComplet->setEnabled(actives);
  };
  // Moves to a fixed column, not by an offset, so running it at each activation does not push the
  // boxes further.
  const auto sallesA254 = [this] {
    ContenirClasseSalle->move(254, ContenirClasseSalle->y());
    ContenirClasseSite->move(254, ContenirClasseSite->y());
  };
  const std::uint8_t liste = TypeListeCourante();
  const char* titre = nullptr;
  std::string suffixe;
  if (actualise_) {
    // The kind of the list alone decides.
    GroupBoxChoix->show();
    switch (liste) {
      case 1:
        eProfesseurs();
        titre = "FicPParmZemProf";
        break;
      case 2:
      case 3:
        eClasses();
        partiesVisibles(true, true);
        titre = liste == 3 ? "FicPParmZemEleve" : "FicPParmZemClasse";
        break;
      case 4:
        eClasses();
        sallesA254();
        partiesVisibles(false, false);
        titre = "FicPParmZemGroupe";
        break;
      case 5:
        eSalles();
        titre = "FicPParmZemSalle";
        break;
      default:
        break;
    }
  } else if (WinAffichage::GroupeDeTravailCourant == 6) {
    eClasses();
    partiesVisibles(true, true);
    titre = liste == 3 ? "FicPParmZemEleve" : "FicPParmZemClasseCours";
  } else if (const std::uint8_t gl = WinAffichage::GenreListeCourante();
             gl == 2 || gl == 3 || gl == 5 || gl == 6) {
    switch (WinAffichage::GenreRessourceAffichee) {
      case 0:
        eProfesseurs();
        titre = "FicPParmZemProf";
        break;
      case 1:
        eClasses();
        sallesA254();
        partiesVisibles(false, false);
        titre = "FicPParmZemGroupe";
        break;
      case 2:
        eClasses();
        partiesVisibles(true, true);
        titre = liste == 3 ? "FicPParmZemEleve" : "FicPParmZemClasse";
        break;
      case 4:
        // The occupation of rooms shows no course content, so no content group is opened, and
        // colours, marks and speed are hidden. The choice of times within the course goes too, in
        // step with AffecterLesValeurs, which turns that setting into times on the grid.
        if (OccupationSalles()) {
          GroupBoxCouleur->hide();
          GroupBoxIndispo->hide();
          GroupBoxPriorieimp->hide();
          GroupBoxHoraire->move(GroupBoxHoraire->x(), 3);
          GroupBoxMiseEnPage->move(GroupBoxMiseEnPage->x(), 67);
          HoraireDetaille2->hide();
          titre = "FicPParmZemOccupationSalle";
        } else {
          eSalles();
          titre = "FicPParmZemSalle";
        }
        break;
      default:
        break;
    }
  } else if (gl == 7) {
    // The zoomed grid prints the one resource it shows, so there is no data to choose; the
    // resource's name is added to the title instead.
    GroupBoxChoix->hide();
    switch (WinPrZem::GenreRessourceGrilleZoom()) {
      case 0:
        eProfesseurs();
        titre = "FicPParmZemProf";
        break;
      case 1:
        eClasses();
        sallesA254();
        partiesVisibles(true, false);
        titre = "FicPParmZemGroupe";
        break;
      case 2:
      case 3:
        eClasses();
        partiesVisibles(true, true);
        titre = "FicPParmZemClasse";
        break;
      case 4:
        // The content is offered when the current room has a single occurrence; otherwise the
        // groups stay hidden and the title alone names the rooms.
        if (WinSalle::NombreDOccurencesSalleCourante() == 1) eSalles();
        titre = "FicPParmZemSalle";
        break;
      default:
        break;
    }
    suffixe = " - " + WinPrZem::NomRessourceGrilleZoom();
  } else {
    GroupBoxChoix->show();
    if (liste == 3) {
      eClasses();
      partiesVisibles(true, true);
      titre = "FicPParmZemEleve";
    }
  }
  for (TXeSkinGroupBox* g : groupes) g->SetCaption(Cadre("FicpparmContenuDesCours"));
  // Without a title from the cases above the window falls back to its general one, and the suffix
  // is then left out.
  SetCaption(titre ? TexteFiche(titre) + suffixe : TexteFiche("FicpparmTitreFenetre"));
  Dependances();
}

// Gives the dependent controls their state from the master boxes as they stand. A master that is
// itself disabled counts as unchecked: on a classes' list the teachers' "Classes" box is disabled,
// so its two followers are disabled too. Must run after the kind has enabled its boxes, since it
// reads their enabled state.
void TFicheParamImpZEM::Dependances() {
  // Can only take away: a control already disabled for this kind stays so even when its master is
  // checked.
  const auto selon = [](QWidget* w, bool v) { w->setEnabled(w->isEnabled() && v); };
  const bool profClasses = ContenirProfClasse->isEnabled() && ContenirProfClasse->Checked();
  ContenirProfClasseComplet->setEnabled(profClasses);
  ContenirProfesseurGroupe->setEnabled(profClasses);
  const bool salleClasses = ContenirSalleClasse->isEnabled() && ContenirSalleClasse->Checked();
  ContenirSalleClasseComplet->setEnabled(salleClasses);
  ContenirSalleGroupe->setEnabled(salleClasses);
  const bool parties =
      ContenirClasseGroupeOuPartie->isEnabled() && ContenirClasseGroupeOuPartie->Checked();
  ContenirClasseLibellePartieComplet->setEnabled(parties);
  ContenirClasseGroupe->setEnabled(parties);
  ContenirClasseUniquementPartie->setEnabled(parties);
  selon(ContenirClasseProfLibelle, ContenirClasseProf->Checked());
  selon(ContenirClasseProfAbreviation, ContenirClasseProf->Checked());
  selon(ContenirSalleProfLibelle, ContenirSalleProf->Checked());
  selon(ContenirSalleProfAbreviation, ContenirSalleProf->Checked());
}

// Replacement slots and unavailability marks belong to one grid of one period, so they are offered
// only with a grid per period. The legend needs, besides, one of the two priorities. The null test
// is for the marks that the actualised week does not create.
void TFicheParamImpZEM::AppliquerPeriodes() {
  const bool parPeriode = BtnAnneeCompleteAvecSeparement->Checked();
  for (QWidget* w : {static_cast<QWidget*>(CheckBoxPriorite1),
                     static_cast<QWidget*>(CheckBoxPriorite2), static_cast<QWidget*>(Indispo),
                     static_cast<QWidget*>(Voeux), static_cast<QWidget*>(IndispoS)})
    if (w) w->setEnabled(parPeriode);
  CheckBoxLegendeRemplacement->setEnabled(parPeriode &&
                                          (Reglages().Priorite1 == 1 || Reglages().Priorite2 == 1));
}

// Copies the settings of the current kind into the controls, in numbered steps whose order counts.
// Many controls notify when checked, and their handlers write to the settings and enable other
// controls, so several states are set again after the loading. The orientation comes before the
// margins, which need it to know the side of the sheet.
void TFicheParamImpZEM::AffecterLesValeurs() {
  const std::uint8_t liste = TypeListeCourante();
  // 1. The complementary information by the list.
  GroupBoxRemplacement->hide();
  const auto infosProf = [this] {
    GroupBoxOptProf->show();
    ProfHSA->show();
    cases_.Charger({ProfHSA, ProfLeurs, ProfAHE, ProfDuree, ProfInfos, ProfCompoDesGroupes});
  };
  // The details are enabled again after the loading, from the box of the teaching team. "Infos" is
  // shown for classes and not for a students' list.
  const auto infosClasse = [this](bool avecInfos) {
    GroupBoxOptClasse->show();
    ClasseInfos->setVisible(avecInfos);
    cases_.Charger({ClassePeda, ClassePedaProf, ClassePedaHoraire});
    ClassePeda->setEnabled(ClassePedaProf->Checked());
    ClassePedaHoraire->setEnabled(ClassePedaProf->Checked());
    cases_.Charger({ClasseProfPrincipal});
    if (avecInfos) cases_.Charger({ClasseInfos});
  };
  if (liste == 1) {
    GroupBoxRemplacement->show();
    infosProf();
  } else if (liste == 2 || liste == 3) {
    infosClasse(liste == 2);
  } else if (liste == 4) {
    // A groups' list has no question of groups against parts. The two radios are cleared silently,
    // so the handler they share does not write their bytes, and step 8 leaves them alone for the
    // same list.
    ContenirClasseGroupe->SetCheckedSansNotification(false);
    ContenirClasseUniquementPartie->SetCheckedSansNotification(false);
    ContenirClasseGroupe->hide();
    ContenirClasseUniquementPartie->hide();
  } else if (liste == 6) {
    if (GenreRessourceImprimee() == 0) infosProf();
    if (GenreRessourceImprimee() == 2) infosClasse(true);
  }
  // 2. The resources to print.
  const std::array<std::int32_t, 3> nombres = {U::NombreRessourcesAImprimer(0),
                                               U::NombreRessourcesAImprimer(1),
                                               U::NombreRessourcesAImprimer(2)};
  RadioBtnSelection->setEnabled(nombres[0] != 0);
  RadioBtnExtraction->setEnabled(nombres[1] != 0);
  RadioBtnTotalite->setEnabled(nombres[2] != 0);
  U::ChoixRessourcesImprimees = Champ(&P::DonneesAImprimer);
  std::uint8_t choix = U::ChoixRessourcesImprimees;
  // The stored choice falls to the next one that has something to print. Choice 0 with nothing
  // selected becomes 1; if the extraction is empty as well, the next test makes it 2. Choice 2 is
  // kept even when empty, FormActivate disabling the launch buttons in that case.
  if (choix == 0 && nombres[0] == 0) choix = 1;
  if (choix == 1 && nombres[1] == 0) choix = 2;
  if (choix > 2) choix = 2;
  (choix == 0   ? RadioBtnSelection
   : choix == 1 ? RadioBtnExtraction
                : RadioBtnTotalite)
      ->SetChecked(true);
  U::ChoixRessourcesImprimees = choix;
  Champ(&P::DonneesAImprimer) = choix;
  // 3. Speed, fitted range, periods.
  (Champ(&P::Vitesse) ? LaVitesse : LaQualite)->SetChecked(true);
  cases_.Charger({BtnZoneUtile});
  // Reads the two bytes back in the coding of the radios' handlers; both at 0 is the single grid
  // for all courses.
  if (Champ(&P::QueAnneeComplete) == 1)
    BtnQueAnneeComplete->SetChecked(true);
  else if (Champ(&P::UneGrilleParPeriode) == 1)
    BtnAnneeCompleteAvecSeparement->SetChecked(true);
  else
    BtnAnneeCompleteAvec->SetChecked(true);
  // 4. The boxes that follow the periods.
  if (!actualise_ && PeriodesAffichees()) {
    AppliquerPeriodes();
  } else {
    // Without the choice of periods nothing restricts these boxes, except that a students' list
    // keeps its marks disabled.
    for (QWidget* w :
         {static_cast<QWidget*>(CheckBoxPriorite1), static_cast<QWidget*>(CheckBoxPriorite2),
          static_cast<QWidget*>(CheckBoxLegendeRemplacement), static_cast<QWidget*>(Indispo),
          static_cast<QWidget*>(Voeux), static_cast<QWidget*>(IndispoS)})
      if (w) w->setEnabled(liste != 3 || (w != Indispo && w != Voeux && w != IndispoS));
  }
  // 5. Colours, marks, header, lines.
  if (Champ(&P::SansCouleur))
    SansFontSur->SetChecked(true);
  else if (Champ(&P::FondGris))
    FontGrisSur->SetChecked(true);
  else if (Champ(&P::TexteCouleur))
    TextCouleurSur->SetChecked(true);
  else
    FontCouleurSur->SetChecked(true);
  cases_.Charger({Indispo, Voeux, IndispoS, FinMatin, Renvois, DateEtHoraire, NumeroDePage,
                NomPeriodeDansTitre, GrilleDZem, ProfInfos, ClasseInfos});
  // 6. Times.
  *horaireCharge_ = false;
  if (Champ(&P::HoraireSurGrille)) {
    HoraireDetaille1->SetChecked(true);
  } else if (Champ(&P::HoraireDansCours)) {
    HoraireDetaille2->SetChecked(true);
    *horaireCharge_ = true;
    // The occupation of rooms has no times in the blocks.
    if (OccupationSalles()) HoraireDetaille1->SetChecked(true);
  } else {
    HoraireDetaille3->SetChecked(true);
  }
  // 7. Orientation and axes.
  const bool portrait = Champ(&P::Portrait) == 1;
  ZemPrinter().SetOrientation(portrait ? 0 : 1);
  Visualisation1->SetFormat(portrait ? TVisualisation::Portrait : TVisualisation::Paysage);
  (portrait ? RadioButtonPortrait : RadioButtonPaysage)->SetCheckedSansNotification(true);
  ChargerImagesDisposition(portrait);
  if (Champ(&P::HeureAxeHorizontal) == 1) {
    Visualisation1->SetOrientation(TVisualisation::Ordonnee);
    RadioButtonHeureAxeHorizontal->SetChecked(true);
  } else {
    Visualisation1->SetOrientation(TVisualisation::Abscisse);
    RadioButtonJourAxeHorizontal->SetChecked(true);
  }
  // 8. Content boxes, replacement, group precision.
  cases_.Charger({ContenirProfSalle, ContenirProfClasse, ContenirProfMatiere, ContenirProfPond,
                ContenirProfAlt, ContenirProfClasseComplet, ContenirProfSite,
                ContenirProfLibelleCours});
  // Loading the priorities runs their handlers, which enable the legend from the bytes alone. Its
  // state from step 4 is therefore saved first, and afterwards both conditions are joined: allowed
  // by the periods, and a priority checked.
  const bool legende = CheckBoxLegendeRemplacement->isEnabled();
  cases_.Charger({CheckBoxPriorite1, CheckBoxPriorite2, CheckBoxLegendeRemplacement});
  CheckBoxLegendeRemplacement->setEnabled(
      legende && (CheckBoxPriorite1->Checked() || CheckBoxPriorite2->Checked()));
  cases_.Charger({ContenirClasseSalle, ContenirClasseGroupeOuPartie, ContenirClasseMatiere,
                ContenirClasseProf, ContenirClassePond, ContenirClasseAlt,
                ContenirClasseLibellePartieComplet, ContenirClasseSite,
                ContenirClasseLibelleCours});
  (Champ(&P::ClasseProfAbreviation) ? ContenirClasseProfAbreviation : ContenirClasseProfLibelle)
      ->SetChecked(true);
  cases_.Charger({ContenirProfesseurGroupe, ContenirSalleGroupe});
  // For slots 1 and 2 one of the two answers must stand: when neither byte is set, the precise
  // group is taken, and stored, before the radios are checked.
  if ((SlotCourant() == 1 || SlotCourant() == 2) && Champ(&P::GroupePrecise) == 0 &&
      Champ(&P::UniquementParties) == 0)
    Champ(&P::GroupePrecise) = 1;
  if (liste != 4) {
    if (Champ(&P::GroupePrecise))
      ContenirClasseGroupe->SetChecked(true);
    else if (Champ(&P::UniquementParties))
      ContenirClasseUniquementPartie->SetChecked(true);
  }
  cases_.Charger({ContenirSalleClasse, ContenirSalleProf, ContenirSalleMatiere, ContenirSallePond,
                ContenirSalleAlt, ContenirSalleClasseComplet, ContenirSalleSite,
                ContenirSalleLibelleCours});
  (Champ(&P::SalleProfAbreviation) ? ContenirSalleProfAbreviation : ContenirSalleProfLibelle)
      ->SetChecked(true);
  // 9. Layout.
  Visualisation1->SetNombreX(Champ(&P::NombreX));
  Visualisation1->SetNombreY(Champ(&P::NombreY));
  const std::array<TXeFlatBoutonImage*, 8> boutons = {
      SpeedButton1X1, SpeedButton2X1, SpeedButton1X2, SpeedButton3X1,
      SpeedButton1X3, SpeedButton2X2, SpeedButton3X2, SpeedButton2X3};
  for (std::size_t i = 0; i < boutons.size(); ++i)
    boutons[i]->SetEnfonce(Dispositions[i].X == Champ(&P::NombreX) &&
                           Dispositions[i].Y == Champ(&P::NombreY));
  cases_.Charger({CheckBoxMemeGrilleSurPage});
  // The same grid over the whole page concerns several timetables, so the box is closed when there
  // is just one.
  if (CheckBoxMemeGrilleSurPage)
    CheckBoxMemeGrilleSurPage->setEnabled(!SpeedButton1X1->EstEnfonce());
  // 10. Margins, each limited and stored by its exit handler.
  MaskEditHaut->SetText(CI::TexteMillimetres(Champ(&P::MargeHaut)));
  MaskEditBas->SetText(CI::TexteMillimetres(Champ(&P::MargeBas)));
  MaskEditGauche->SetText(CI::TexteMillimetres(Champ(&P::MargeGauche)));
  MaskEditDroite->SetText(CI::TexteMillimetres(Champ(&P::MargeDroite)));
  EditHautChange();
  EditBasChange();
  EditGaucheChange();
  EditDroiteChange();
  // 11. Texts, days, sizes, hours.
  TitreDePage->SetText(Champ(&P::TitreDePage));
  PieddePage->SetText(Champ(&P::PiedDePage));
  const std::int32_t jours = WinPreference::InfosBaseCourante().JoursParSemaine;
  // Days are stored from 1 and listed from 0. With 5 worked days a stored last day of 6 selects
  // item 4, the last, and a stored 4 selects item 3. A stored 0 would give -1, and the next line
  // then selects the last day.
  LeJourAuDebut->SetItemIndex(Champ(&P::JourDebut) - 1);
  LeJourALaFin->SetItemIndex(jours < Champ(&P::JourFin) ? jours - 1 : Champ(&P::JourFin) - 1);
  if (LeJourALaFin->ItemIndex() < 0) LeJourALaFin->SetItemIndex(jours - 1);
  TailleStandard->SetItemIndex(Champ(&P::TailleSouhaitee) - 1);
  TailleMinimale->SetItemIndex(Champ(&P::TailleMinimale) - 1);
  // The items are appended, not replaced; this is right because FormShow, the caller, runs once
  // for a window.
  FicPParm::RemplirHoraires(*DebutHeure, true);
  FicPParm::RemplirHoraires(*FinHeure, false);
  const std::int32_t places = WinPreference::InfosBaseCourante().PlacesParJour;
  // Hours, unlike days, are stored as the index itself, from 0. With 10 places a stored last hour
  // of 12 becomes item 9. When the end found has no text, the last place of the day is taken.
  DebutHeure->SetItemIndex(Champ(&P::HeureDebut));
  FinHeure->SetItemIndex(places - 1 < Champ(&P::HeureFin) ? places - 1 : Champ(&P::HeureFin));
  if (FinHeure->ItemIndex() < 0 || FinHeure->Element(FinHeure->ItemIndex()).empty())
    FinHeure->SetItemIndex(places - 1);
}

// Called at the first show and again after the printer's set-up, as another printer may have other
// fonts. The stored font is looked for, "Arial" if none is stored, and the first of the sorted
// list serves when it is missing. The setting is then rewritten with the font really selected, so
// a font unknown to this printer is forgotten.
void TFicheParamImpZEM::NomDuFontRemplir() {
  NomDuFont->Vider();
  std::vector<std::string> polices = ZemPrinter().GetFonts();
  std::sort(polices.begin(), polices.end());
  for (const std::string& p : polices) NomDuFont->AjouterElement(p);
  const std::string nom =
      Champ(&P::NomPolice).empty() ? std::string("Arial") : Champ(&P::NomPolice).str();
  FicPParm::ChoisirElement(*NomDuFont, nom, 0);
  Champ(&P::NomPolice) = NomDuFont->Text();
}

// The pictures are found by the names under which Initialiser registers them, one for each
// orientation of each layout.
void TFicheParamImpZEM::ChargerImagesDisposition(bool Portrait) {
  const std::array<TXeFlatBoutonImage*, 8> boutons = {
      SpeedButton1X1, SpeedButton2X1, SpeedButton1X2, SpeedButton3X1,
      SpeedButton1X3, SpeedButton2X2, SpeedButton3X2, SpeedButton2X3};
  for (std::size_t i = 0; i < boutons.size(); ++i)
    boutons[i]->ChargerGlyphe(Portrait ? Dispositions[i].Portrait : Dispositions[i].Paysage);
}

// The numbers are stored only when the click left the button pressed, while the miniature takes
// the layout of the button clicked in both cases.
void TFicheParamImpZEM::Disposition(TXeFlatBoutonImage* Bouton, int X, int Y) {
  if (Bouton->EstEnfonce()) {
    Champ(&P::NombreX) = X;
    Champ(&P::NombreY) = Y;
    if (CheckBoxMemeGrilleSurPage) CheckBoxMemeGrilleSurPage->setEnabled(Bouton != SpeedButton1X1);
  }
  Visualisation1->SetNombreX(X);
  Visualisation1->SetNombreY(Y);
}

// Gives the printer, the miniature, the margins and the setting the same orientation. Reached from
// the two radios, and so also from the printer's set-up when it changes the orientation.
void TFicheParamImpZEM::Orienter(bool Portrait) {
  ZemPrinter().SetOrientation(Portrait ? 0 : 1);
  const TVisualisation::TFormat voulu =
      Portrait ? TVisualisation::Portrait : TVisualisation::Paysage;
  // The margins turn only on a real change. Without this test, a second click on the orientation
  // already shown would swap them once more.
  if (Visualisation1->Format != voulu) {
    ChargerImagesDisposition(Portrait);
    Visualisation1->SetFormat(voulu);
    // With top 10, bottom 20, left 15 and right 5, the turned sheet has top 15, bottom 5, left 10
    // and right 20. The limits need no new check: each pair keeps its sum and faces the same
    // length of paper as before.
    const CI::TMarges m = CI::Tourner({.Haut = Visualisation1->MargeHaut,
                                       .Bas = Visualisation1->MargeBas,
                                       .Gauche = Visualisation1->MargeGauche,
                                       .Droite = Visualisation1->MargeDroite});
    // The four new values come from a copy taken beforehand, so setting one margin of the
    // miniature does not disturb the next.
    Visualisation1->SetMargeGauche(m.Gauche);
    Visualisation1->SetMargeHaut(m.Haut);
    Visualisation1->SetMargeDroite(m.Droite);
    Visualisation1->SetMargeBas(m.Bas);
    MaskEditGauche->SetText(CI::TexteMillimetres(m.Gauche));
    MaskEditHaut->SetText(CI::TexteMillimetres(m.Haut));
    MaskEditDroite->SetText(CI::TexteMillimetres(m.Droite));
    MaskEditBas->SetText(CI::TexteMillimetres(m.Bas));
    Champ(&P::MargeGauche) = m.Gauche;
    Champ(&P::MargeHaut) = m.Haut;
    Champ(&P::MargeDroite) = m.Droite;
    Champ(&P::MargeBas) = m.Bas;
  }
  Champ(&P::Portrait) = Portrait ? 1 : 0;
}

void TFicheParamImpZEM::RadioButtonPaysageClick() { Orienter(false); }
void TFicheParamImpZEM::RadioButtonPortraitClick() { Orienter(true); }

// Cote: 0 top, 1 bottom, 2 left, 3 right.
void TFicheParamImpZEM::Marge(TXebsSkinMaskEdit* Edit, int Cote) {
  // The text shown: the mask's empty places show as the zeros they read as.
  const std::int32_t lu = CI::ValeurMillimetres(*Edit);
  // Asked of the printer, not of the radio, so Orienter and the loading must have set the
  // printer's orientation before.
  const bool portrait = ZemPrinter().GetOrientation() == 0;
  const TVisualisation& vis = *Visualisation1;
  const bool verticale = Cote <= 1;
  // The side of the sheet that this margin and its opposite share. Top and bottom take HauteurPage
  // in portrait and LargeurPage in landscape; left and right take the reverse. Comparing the two
  // flags covers the four cases in one test.
  const int cote = verticale == portrait ? vis.HauteurPage : vis.LargeurPage;
  const int opposee = Cote == 0   ? vis.MargeBas
                      : Cote == 1 ? vis.MargeHaut
                      : Cote == 2 ? vis.MargeDroite
                                  : vis.MargeGauche;
  // The opposite margin comes from the miniature, which holds the last value accepted, so a text
  // typed in the other edit and not yet checked does not count.
  const std::int32_t v = ParametresPlannings::LimiterMarge(lu, opposee, cote);
  // Rewritten only when the limit changed the value; a margin accepted as typed keeps its text.
  if (v != lu) Edit->SetText(CI::TexteMillimetres(v));
  // The miniature and the setting always take the limited value, never the raw text, and they take
  // it together: the next check of the opposite side reads it from the miniature.
  switch (Cote) {
    case 0:
      Visualisation1->SetMargeHaut(v);
      Champ(&P::MargeHaut) = v;
      break;
    case 1:
      Visualisation1->SetMargeBas(v);
      Champ(&P::MargeBas) = v;
      break;
    case 2:
      Visualisation1->SetMargeGauche(v);
      Champ(&P::MargeGauche) = v;
      break;
    default:
      Visualisation1->SetMargeDroite(v);
      Champ(&P::MargeDroite) = v;
      break;
  }
}

void TFicheParamImpZEM::EditHautChange() { Marge(MaskEditHaut, 0); }
void TFicheParamImpZEM::EditBasChange() { Marge(MaskEditBas, 1); }
void TFicheParamImpZEM::EditGaucheChange() { Marge(MaskEditGauche, 2); }
void TFicheParamImpZEM::EditDroiteChange() { Marge(MaskEditDroite, 3); }

// Keeps the range in order by moving the other end. With days 2 to 4 shown (items 1 and 3),
// choosing item 4 as the first takes the last to item 4, and both are stored as 5. Both ends are
// written each time, as either may have moved.
void TFicheParamImpZEM::LeJourAuDebut1Change() {
  if (LeJourALaFin->ItemIndex() < LeJourAuDebut->ItemIndex())
    LeJourALaFin->SetItemIndex(LeJourAuDebut->ItemIndex());
  Champ(&P::JourDebut) = LeJourAuDebut->ItemIndex() + 1;
  Champ(&P::JourFin) = LeJourALaFin->ItemIndex() + 1;
}

// The mirror case: a last day chosen before the first pulls the first back to it.
void TFicheParamImpZEM::LeJourALaFin1Change() {
  if (LeJourALaFin->ItemIndex() < LeJourAuDebut->ItemIndex())
    LeJourAuDebut->SetItemIndex(LeJourALaFin->ItemIndex());
  Champ(&P::JourDebut) = LeJourAuDebut->ItemIndex() + 1;
  Champ(&P::JourFin) = LeJourALaFin->ItemIndex() + 1;
}

// The same rule for the hours, stored without the offset of one that the days have. The comparison
// of indexes holds because item i is place i in both lists, the start times in one and the end
// times in the other.
void TFicheParamImpZEM::DebutHeure1Change() {
  if (FinHeure->ItemIndex() < DebutHeure->ItemIndex())
    FinHeure->SetItemIndex(DebutHeure->ItemIndex());
  Champ(&P::HeureDebut) = DebutHeure->ItemIndex();
  Champ(&P::HeureFin) = FinHeure->ItemIndex();
}

// An end chosen before the start brings the start back to the same place, so at least one place is
// printed.
void TFicheParamImpZEM::FinHeure1Change() {
  if (FinHeure->ItemIndex() < DebutHeure->ItemIndex())
    DebutHeure->SetItemIndex(FinHeure->ItemIndex());
  Champ(&P::HeureDebut) = DebutHeure->ItemIndex();
  Champ(&P::HeureFin) = FinHeure->ItemIndex();
}

// Lowering the wished size below the smallest takes the smallest down: with 8 and 6, choosing 5
// gives 5 and 5.
void TFicheParamImpZEM::TailleStandard1Change() {
  if (TailleStandard->ItemIndex() < TailleMinimale->ItemIndex())
    TailleMinimale->SetItemIndex(TailleStandard->ItemIndex());
  Champ(&P::TailleSouhaitee) = TailleStandard->ItemIndex() + 1;
  // Repeats the rule on the stored sizes, since the smallest one is not rewritten from its list
  // here and may differ from what the list shows.
  if (Champ(&P::TailleSouhaitee) < Champ(&P::TailleMinimale))
    Champ(&P::TailleMinimale) = Champ(&P::TailleSouhaitee);
}

// The other direction: raising the smallest size above the wished one takes the wished one up,
// first in the list and then in the setting.
void TFicheParamImpZEM::TailleMinimale1Change() {
  if (TailleStandard->ItemIndex() < TailleMinimale->ItemIndex())
    TailleStandard->SetItemIndex(TailleMinimale->ItemIndex());
  Champ(&P::TailleMinimale) = TailleMinimale->ItemIndex() + 1;
  if (Champ(&P::TailleSouhaitee) < Champ(&P::TailleMinimale))
    Champ(&P::TailleSouhaitee) = Champ(&P::TailleMinimale);
}

void TFicheParamImpZEM::BtnModifierHoraireClick() { CI::ModifierHorairesImpression(); }

// With no item selected the index is -1, which gives 0 and is raised to 1 copy. The run and the
// printer get the same number, as both are consulted elsewhere.
void TFicheParamImpZEM::ComboBoxNumCopiesChange() {
  const int n = std::max(1, ComboBoxNumCopies->ItemIndex() + 1);
  U::NombreCopies = n;
  ZemPrinter().SetCopies(n);
}

// The set-up dialog may change printer, orientation, fonts and copies, so each is read back from
// the printer afterwards. Checking the radio passes an orientation changed there on to the margins
// and the miniature. The copies are brought within the list of 1 to 100 and written back.
void TFicheParamImpZEM::BtnConfigurer1Click() {
  TZemPrinterSetup().Execute();
  if (ZemPrinter().GetOrientation() == 1)
    RadioButtonPaysage->SetChecked(true);
  else
    RadioButtonPortrait->SetChecked(true);
  NomDuFontRemplir();
  U::NombreCopies = std::max(1, ZemPrinter().GetCopies());
  ComboBoxNumCopies->SetItemIndex(std::clamp(U::NombreCopies - 1, 0, 99));
  ComboBoxNumCopiesChange();
  LibellesImprimante();
  show();
}

// A run never leaves a job open (it ends it on every path): the buttons
// never wait for one. A job still open here is what a failure left: it is
// ended, not waited for.
void TFicheParamImpZEM::AttendreImprimante() {
  TZemPrinter& p = ZemPrinter();
  // In the usual case no job is open and nothing is touched.
  if (!p.Printing) return;
  p.Aborted = true;
  // Should ending the job fail as well, the exception stops here and the flag is cleared by hand,
  // so the run about to start does not find a job still open.
  try {
    p.FinirDocument();
  } catch (...) {
    p.Printing = false;
  }
}

// The common end of the three launches. The destination is described by three flags: printing sets
// only Imprimante, the preview only Zoom, mailing only EMail. The picture and box of an earlier
// run are dropped and the run's flags reset before the modal result is set, since the caller
// starts printing once the window has ended.
void TFicheParamImpZEM::Lancer(bool Imprimante, bool EMail, bool Zoom, int Resultat) {
  AttendreImprimante();
  TZemCanvasDestination& d = ZemCanvasDestination();
  d.SetSurEmail(EMail);
  d.SetSurImprimante(Imprimante);
  d.SetAvecZoom(Zoom);
  if (Zoom) d.SetPleinePage(false);
  d.SetImage(nullptr);
  d.SetBoite(std::nullopt);
  FicParamImpZEM::ImpressionEnCours = true;
  FicParamImpZEM::PageDeRenvois = false;
  FicParamImpZEM::PagesWebGenerees = false;
  SetModalResult(Resultat);
}

void TFicheParamImpZEM::BtnImprimerClick() {
  AvantLancement();
  // Printing and mailing send the next window back to the first tab. The preview keeps the current
  // one, so the user who returns from it to adjust something finds the same page; FormCreate reads
  // this value.
  FicParamImpZEM::DernierOnglet = 0;
  Lancer(true, false, false, mrOk);
}

void TFicheParamImpZEM::BtnPrevoir1Click() {
  AvantLancement();
  FicParamImpZEM::DernierOnglet = XebsSkinPageControl1->TabIndex();
  Lancer(false, false, true, mrYes);
}

// Three checks come before the launch: one timetable per page, at least one recipient with an
// address, and the choice of how to send. Each refusal sets mrNone before its message, because the
// button itself was built with mrOk and the window has to stay open.
void TFicheParamImpZEM::BtnImprimerMailerClick() {
  AvantLancement();
  // Each recipient gets his own page, which a sheet holding several timetables cannot give.
  if (Champ(&P::NombreX) != 1 || Champ(&P::NombreY) != 1) {
    SetModalResult(mrNone);
    VclDialogue::AfficherMessage(true, TexteFiche("FicpparmZemParPageSuperieurAUn"), "Erreur",
                                 gmMessage, BoutonsDeValeur(1u << mdbOk));
    return;
  }
  if (FicParamImpZEM::AucunDestinataire(U::FiltreAvecEMail)) {
    SetModalResult(mrNone);
    // Teachers have one message. For students the lookup is repeated without a filter to tell two
    // causes apart: no student at all to print, or students without any address.
    const char* cle = TypeListeCourante() != 3 ? "FicpparmAucunEmailProfSaisi"
                      : FicParamImpZEM::AucunDestinataire(U::FiltreAucun)
                          ? "FicpparmElevesSansClasse"
                          : "FicpparmAucunEmailEleveSaisi";
    VclDialogue::AfficherMessage(true, TexteFiche(cle), TexteFiche("FicpparmEnvoiImpossible"),
                                 gmInformation, BoutonsDeValeur(1u << mdbOk));
    return;
  }
  // When the service is set it answers in place of the dialog; otherwise the dialog is shown,
  // worded by PreparerDialogueEnvoi and read by LireChoixEnvoi.
  const bool confirme =
      FicParamImpZEM::Services.ChoisirEnvoi
          ? FicParamImpZEM::Services.ChoisirEnvoi()
          : FicDialoguePublipostage::Executer(true, FicParamImpZEM::PreparerDialogueEnvoi,
                                              FicParamImpZEM::LireChoixEnvoi);
  if (!confirme) {
    SetModalResult(mrNone);
    return;
  }
  FicParamImpZEM::DernierOnglet = 0;
  Lancer(false, true, false, mrOk);
}

// The forced change to times on the grid made for the occupation of rooms is undone here, so the
// choice of times within the courses is kept for the other displays. The other settings changed in
// the window stay changed.
void TFicheParamImpZEM::BtnAnnuler1Click() {
  if (OccupationSalles() && *horaireCharge_) {
    Champ(&P::HoraireDansCours) = 1;
    Champ(&P::HoraireSurGrille) = 0;
  }
  FicParamImpZEM::DernierOnglet = 0;
  FicParamImpZEM::PagesWebGenerees = false;
}

namespace FicParamImpZEM {

// True when no one passes the filter. For students, the first one whose reachability matches the
// filter gives false: with a reachable and an unreachable student, both e-mail filters answer
// false, and with reachable ones only, the filter for those without e-mail answers true. An empty
// list, or no service to provide it, gives true. Other lists put the question to the print unit by
// kind of resource.
bool AucunDestinataire(std::uint8_t Filtre) {
  if (TypeListeCourante() == 3) {
    if (!WinPrZem::ServicesImpression.ElevesAImprimer) return true;
    const std::vector<WinPrZem::TEleveImprime> eleves =
        WinPrZem::ServicesImpression.ElevesAImprimer();
    if (Filtre == U::FiltreAucun) return eleves.empty();
    for (const WinPrZem::TEleveImprime& e : eleves)
      if (WinPrZem::EleveJoignable(e.Eleve) == (Filtre == U::FiltreAvecEMail)) return false;
    return true;
  }
  return U::RessourcesSansPageFiltre(GenreRessourceImprimee(), Filtre);
}

// Runs while the dialog is being shown, after its default title and before its width is fitted, so
// the long texts set here are shown whole.
void PreparerDialogueEnvoi(TFicheDialoguePublipostage& Dialogue) {
  Dialogue.SetCaption(TexteFiche("FicpparmTitre"));
  const bool eleves = TypeListeCourante() == 3;
  // Nobody without an address means nobody left to print for, so the second choice is then worded
  // as e-mail for all.
  const bool tousJoignables = AucunDestinataire(U::FiltreSansEMail);
  Dialogue.RadioGroupCourrier->SetCaption(
      TexteFiche(eleves ? "FicpparmTitreGroupBoxEleves" : "FicpparmTitreGroupBoxProf"));
  Dialogue.ChoixDouble->SetCaption(
      TexteFiche(eleves ? "FicpparmRadioImprimerEleves" : "FicpparmRadioImprimerProf"));
  Dialogue.ChoixMail->SetCaption(TexteFiche(
      eleves ? (tousJoignables ? "FicpparmRadioEmailEleves" : "FicpparmRadioEmailImprimerEleves")
             : (tousJoignables ? "FicpparmRadioEmailProf" : "FicpparmRadioEmailImprimerProf")));
  Dialogue.ButtonRetour->SetCaption(TexteFiche("FicpparmRetour"));
  Dialogue.ButtonImprimer->SetCaption(TexteFiche("FicpparmImprimer"));
  (VclPrevi::ImprimerTout ? Dialogue.ChoixDouble : Dialogue.ChoixMail)->SetChecked(true);
}

// Runs on any closing, "Retour" included, so the last choice ticked is proposed next time even
// when the sending is given up. The first choice sets both flags, printing everything and doubling
// by mail; the second clears both.
void LireChoixEnvoi(TFicheDialoguePublipostage& Dialogue) {
  const bool premier = Dialogue.ChoixDouble->Checked();
  VclPrevi::ImprimerTout = premier;
  VclPrevi::DoublerParMail = premier;
}

void Installer() {
  // The print dispatcher runs the window in its print-window loop under the
  // timetable displays' keys: the window finds its kind from the display.
  WinImpression::DefinirFenetreEmploisDuTemps(
      {FabriqueFenetre<TFicheParamImpZEM>([](TFicheParamImpZEM&, std::int32_t) {},
                                          [](TFicheParamImpZEM& f) { return f.ShowModal(); }),
       [] { WinPrZem::ImprimerEmploisDuTemps(); }});
}

// To be run before a window is created: the captions, the layout pictures and the print window's
// entry all come from here.
void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Crochets::Declarer("FicParamImpZEM::Services", "zem_print_framework", Services,
                     {ZEM_CROCHET_PAR_DEFAUT(TServicesFicParamImpZEM, ChoisirEnvoi)});
  WinPrZem::InitialiserImpression();
  // Draws each layout in both orientations under the names of the table, the names
  // ChargerImagesDisposition asks for.
  for (const TDefDisposition& d : Dispositions) {
    Patienc2::EnregistrerGraphique(d.Paysage, ImageDisposition(false, d.X, d.Y));
    Patienc2::EnregistrerGraphique(d.Portrait, ImageDisposition(true, d.X, d.Y));
  }
  // Read when it is called, so a run gets the flags as the dialog last left them, not those of the
  // start of the program.
  WinPrZem::ServicesImpression.ChoixEnvoi = [] {
    return std::pair{VclPrevi::ImprimerTout, VclPrevi::DoublerParMail};
  };
  HoraireDansCoursCharge = false;
  DernierOnglet = 0;
  Installer();
}

}  // namespace FicParamImpZEM

}  // namespace zem
