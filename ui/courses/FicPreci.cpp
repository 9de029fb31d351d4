/*
 * Lets the user say, teacher by teacher, what each one takes in the selected courses, and split a
 * single course among its teachers by a distribution mode. PreciserSelection filters the selection
 * and opens the window on what is left. The rows live in a table held by WinPreci:
 * ActualiserGrille fills it again after a change, the cells read it by row index, the destructor
 * frees it. A mode chosen for a single simple course is previewed as real séances made by
 * WinRepar, so a new choice first withdraws the previous preview. The destructor decides what is
 * kept, undone or split.
 */
#include "ui/courses/FicPreci.h"

#include <QCursor>
#include <QFrame>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QListWidget>
#include <QRect>
#include <QShowEvent>
#include <QToolTip>

#include <algorithm>
#include <iterator>
#include <tuple>

#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinRelationCours.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/controls/VclForme.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/controls/vclliste.h"
#include "model/repartition/WinRepar.h"
#include "ui/courses/DessinsContraintes.h"
#include "ui/grids/GlissementBloc.h"
#include "model/relations/WinMAJRessource.h"
#include "ui/courses/WinAffCours.h"
#include "ui/courses/WinPreci.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinPrApp.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

using Traduction::Traduire;

// Each entry pairs a key with its French text. Initialiser registers the table, and the rest of
// the code asks for a text by its key through Traduire. A key renamed here must be renamed in
// TitresPreci, CasesModePreci, CleRefus and the direct calls as well.
const Traduction::TTexte TextesFicPreci[] = {
    {"FicPreciTitreFiche", "Précisions par professeur"},
    {"FicPrecicours", "cours"},
    {"FicPreciProfesseur", "Professeur"},
    {"FicPreciMatiere", "Matière"},
    {"FicPreciGroupe", "Groupes"},
    {"FicPreciClasse", "Classes"},
    {"FicPreciPartieSing", "Parties"},
    {"FicpreciSalle", "Salles"},
    {"FicPreciAlt", "Alt."},
    {"FicPreciPondMin", "Pond."},
    {"FicPreciNomGroupe", "Nom du groupe"},
    {"FicPreciBtnFermer", "Fermer"},
    {"FicPreciReinitialiser", "Réinitialiser les précisions"},
    {"FicPreciBoutonAnnuler", "Annuler"},
    {"FicPreciValider", "Valider"},
    {"FicPreciGrilleVisibleSSI",
     "Chaque ligne donne ce que prend un professeur dans tous les cours sélectionnés."},
    {"FicPreciGrilleVisibleSSI2", "Chaque ligne donne ce que prend un professeur dans ce cours."},
    {"FicPreciRepartitionPerimee",
     "Les séances ne suivent plus les précisions et le mode de répartition du cours."},
    {"FicPreciPrecisionImpossible", "Précision impossible"},
    {"FicPreciLesCoursdeCoEnseignement",
     "Les cours de co-enseignement ne peuvent pas être précisés par professeur."},
    {"FicPreciUnCoursDeCoenseignement", "Un cours de co-enseignement ne peut pas être précisé."},
    {"FicPreciLesPrecisionsdesCoursPersonnalises",
     "Les cours personnalisés se précisent un par un : ils ne sont pas pris en compte."},
    {"FicPreciDesCoursPasPrisEnCompte", "Des cours ne sont pas pris en compte"},
    {"FicPreciAttentionLesCours",
     "Attention : les cours dont un professeur ou une salle a plusieurs occurrences"},
    {"FicPreciNouveauPrecises", "se précisent un par un, chacun sélectionné seul."},
    {"FicPreciApparaitrontPrecisions", "Ils n'apparaissent pas dans ces précisions."},
    {"FicPreciPrecisionAppliqueeAEnsembleDesPeriodes",
     "Sur l'année entière, une précision s'appliquerait à l'ensemble des périodes alors que "
     "les ressources de ces cours changent d'une période à l'autre : affichez une période."},
    {"FicPreciPrecisionDomaineVide", "Ces cours n'ont aucune semaine dans la période affichée."},
    {"FicPreciPrecisionRessourcesEtDomaineVide",
     "Ces cours sont en co-enseignement, n'ont aucune semaine dans la période affichée ou ont des "
     "ressources qui changent d'une période à l'autre."},
    {"FicPreciConfirmerPrecisionMatierePref",
     "Donner à chaque professeur sa matière préférée dans les cours sélectionnés ?"},
    {"FicPreciHintAffecterMatPref", "Donner à chaque professeur sa matière préférée"},
    {"FicPreciGroupeRepar", "Mode de répartition"},
    {"FicPreciBtnAucun", "Aucun"},
    {"FicPreciStd", "Std"},
    {"FicPreciBtnSimple", "Chaque professeur prend sa part des élèves, toutes les semaines"},
    {"FicPreciAltGr", "Alt. gr."},
    {"FicPreciBtnPartage",
     "Les professeurs prennent les groupes d'élèves tour à tour sur la durée du cours"},
    {"FicPreciStdQ", "Std Q."},
    {"FicPreciBtnSimpleQ",
     "Chaque professeur prend sa part des élèves, les groupes changeant de professeur chaque "
     "semaine (semaines A et B)"},
    {"FicPreciAltGrQ", "Alt. gr. Q."},
    {"FicPreciBtnPartageQ",
     "Les professeurs prennent les groupes tour à tour sur la durée du cours, l'ordre changeant "
     "chaque semaine (semaines A et B)"},
    {"FicPreciPersonnalise", "Personnalisé"},
    {"FicPreciHintQ1Prof",
     "Un seul professeur : les deux moitiés de la classe le retrouvent une semaine sur deux "
     "(semaines A et B)"},
    {"FicPreciHintAlt1Prof",
     "Un seul professeur : ses classes ou parties de classe viennent tour à tour sur la durée "
     "du cours"},
    {"FicPreciRepartImpossible", "Répartition impossible"},
    {"FicPreciExplication",
     "Un mode de répartition partage les élèves du cours entre ses professeurs : le cours est "
     "découpé en séances, une par professeur (ou par professeur et par semaine)."},
    {"FicPreciExplication2",
     "Chaque ligne dit ce que prend un professeur : une classe, une partie de classe ou un "
     "groupe retiré de sa ligne va aux autres professeurs."},
    {"FicPreciExplication3",
     "Seuls les modes possibles pour ce cours sont proposés ; les séances d'un mode choisi "
     "s'affichent ici. « Fermer » les garde, « Annuler » rend le cours tel qu'il était."},
    {"FicPreciRefusModeImpossible", "ce mode ne convient pas au cours sur l'une de ses périodes."},
    {"FicPreciRefusProfesseurs",
     "ce mode demande plusieurs professeurs (exactement deux pour un mode en quinzaine)."},
    {"FicPreciRefusPrecisions",
     "un groupe, une partie de classe ou une salle reste à plusieurs professeurs : précisez "
     "lequel le prend."},
    {"FicPreciRefusDuree",
     "le cours est trop court : chaque tour de l'alternance demande au moins une place."},
    {"FicPreciRefusQuinzaine", "ce mode demande un cours de toutes les semaines (A et B)."},
    {"FicPreciRefusRessources",
     "ce mode demande un seul professeur et ses classes ou parties de classe (deux au plus "
     "pour un mode en quinzaine)."},
    {"FicPreciRefusPartition", "une partition ou une partie de classe n'a pas pu être créée."},
};

// The reason shown for each refusal of a preview.
const char* CleRefus(WinRepar::TRefusApercu r) {
  using R = WinRepar::TRefusApercu;
  // Aucun gives a null key, so a caller must rule it out before translating, as
  // AfficherExplication does. The switch has no default, which lets a compiler that checks enum
  // switches point at a refusal added without its text; the return after it covers a value outside
  // the enum.
  switch (r) {
    case R::Aucun: return nullptr;
    case R::ModeImpossible: return "FicPreciRefusModeImpossible";
    case R::Professeurs: return "FicPreciRefusProfesseurs";
    case R::Precisions: return "FicPreciRefusPrecisions";
    case R::DureeTropCourte: return "FicPreciRefusDuree";
    case R::PasQuinzaine: return "FicPreciRefusQuinzaine";
    case R::RessourcesInadaptees: return "FicPreciRefusRessources";
    case R::PartitionImpossible: return "FicPreciRefusPartition";
  }
  return nullptr;
}

constexpr int BordPreci = 8;
// Indexed by column number, 1 to 9; slot 0 is unused so that no offset is needed. The columns are
// created with these widths, but LargeursColonnes later keeps only those of columns 7 and 8 and
// shares the rest. TitresPreci follows the same numbering, and a resource genre plus 2 gives its
// column: genre 2, the classes, is column 4.
constexpr int LargeursPreci[] = {0, 91, 83, 83, 83, 83, 83, 42, 42, 83};
const char* const TitresPreci[] = {"",          "FicPreciProfesseur", "FicPreciMatiere",
                              "FicPreciGroupe", "FicPreciClasse", "FicPreciPartieSing",
                              "FicpreciSalle", "FicPreciAlt",    "FicPreciPondMin",
                              "FicPreciNomGroupe"};

// The boxes by mode: caption and hint keys; their order from left to right.
struct TCaseMode {
  const char* Nom;
  const char* Texte;
  // Null when the box has no hint; AfficherExplication then has no sentence to build for the mode
  // and leaves its panel empty, except for the mode "none", which has its own text.
  const char* Bulle;
};
// The row index is the mode number itself: the constructor, TexteCaseMode and AfficherExplication
// index this table with a mode, so its rows cannot be reordered. Two captions serve twice: row 6
// has that of row 3 and row 7 that of row 2, and their hints tell the one-teacher modes apart.
const TCaseMode CasesModePreci[8] = {
    {"RadBtnAucun", "FicPreciBtnAucun", nullptr},
    {"RadBtnSimple", "FicPreciStd", "FicPreciBtnSimple"},
    {"RadBtnPartageance", "FicPreciAltGr", "FicPreciBtnPartage"},
    {"RadBtnSimpleQ", "FicPreciStdQ", "FicPreciBtnSimpleQ"},
    {"RadBtnPartageanceQ", "FicPreciAltGrQ", "FicPreciBtnPartageQ"},
    {"CBPersonnalise", "FicPreciPersonnalise", nullptr},
    {"RadBtnQ1Prof", "FicPreciStdQ", "FicPreciHintQ1Prof"},
    {"RadBtnAlt1Prof", "FicPreciAltGr", "FicPreciHintAlt1Prof"},
};
// Mode numbers in display order: mode 3 stands before mode 2, and mode 5, the personalised one,
// comes last. A mode missing from this list would leave its box without a position.
constexpr std::uint8_t OrdreCasesModes[8] = {0, 1, 3, 2, 4, 6, 7, 5};
constexpr int HauteurGroupeModes = 46;

// The open window, or null. The constructor sets it as its last act, so a change reported while
// the window is still being built finds no window to refresh.
TFichePrecisions* precisionsOuvertes = nullptr;

// A cell's text has its width less the margins on each side.
constexpr int MargesCellule = 6;

// A cell's text measured in the font it is drawn in (the teacher's bold).
int LargeurTexteCellule(const TZemCustomList& li, int colonne, const std::string& texte) {
  // This is a copy, so making it bold leaves the list's own font alone. The measure has to match
  // the drawing, where only column 1 is bold; otherwise cut texts and hints would disagree with
  // what is shown.
  QFont police = li.font();
  police.setBold(colonne == 1);
  return QFontMetrics(police).horizontalAdvance(VersQString(texte));
}

// A row's text as a cell of that width shows it: the subjects, groups,
// classes, parts and rooms cut to it.
std::string TexteAjuste(const TZemCustomList& li, std::size_t ligne, int colonne, int largeur) {
  std::string texte = TFichePrecisions::TexteCellule(ligne, colonne);
  // The teacher, alternation, weighting and group name are returned whole, however narrow their
  // column. For the others the margins come off first: a cell 100 pixels wide leaves 94 for the
  // text.
  if (colonne < 2 || colonne > 6) return texte;
  return FicPreci::AjusterTexte(texte, largeur - MargesCellule, [&li, colonne](const std::string& t) {
    return LargeurTexteCellule(li, colonne, t);
  });
}

// A teacher or room of several occurrences linked to the course during the
// year.
bool RessourceMultipleSurLAnnee(std::uint32_t cours) {
  // The test has to make the course current; the guard is there so that callers find their own
  // position again. A course that cannot be reached counts as having no multiple resource.
  TGardePosition garde(WinCours::Unite());
  return WinCours::AllerAuCours(cours) &&
         (WinRelationCoursRessource::CoursCourantAvecRessourceMultiple(
              WinRelationCoursRessource::Professeur, WinDomaine::AnneeComplete) ||
          WinRelationCoursRessource::CoursCourantAvecRessourceMultiple(
              WinRelationCoursRessource::Salle, WinDomaine::AnneeComplete));
}

// The precisions of courses (link, genre, resource), in one order.
std::vector<std::tuple<std::uint32_t, std::uint8_t, std::uint32_t>> PrecisionsDesCours(
    const std::vector<std::uint32_t>& cours) {
  std::vector<std::tuple<std::uint32_t, std::uint8_t, std::uint32_t>> r;
  for (const std::uint32_t c : cours)
    WinPrecision::ParcourirPrecisionsDuCours(
        c,
        [&r](void*) {
          // The callback's argument is not used: the precision being visited is read from the
          // unit's own buffer. Returning false each time lets the walk reach the last one.
          const TPrecision& p = *WinPrecision::Unite().Tampon();
          r.emplace_back(p.RelationCoursRessource, p.GenreRessource, p.Ressource);
          return false;
        },
        nullptr);
  // Sorting is what allows ListerCoursARepartir to compare two such lists with set_difference,
  // which requires both in the same order.
  std::sort(r.begin(), r.end());
  return r;
}

void InformerPreci(const std::string& titre, const std::string& texte) {
  VclDialogue::AfficherMessage(true, texte, titre, gmInformation, BoutonsDeValeur(1u << mdbOk));
}

}  // namespace

// ---- The window

TFichePrecisions::TFichePrecisions(std::vector<std::uint32_t> cours, QWidget* owner)
    : TXeSkinFormArrondie(owner), cours_(std::move(cours)) {
  // The order of the steps below matters. The courses are copied before anything can change them,
  // the personalised state is settled before the columns are made, and an editor has to exist
  // before ActualiserGrille lays the window out. No preview is made here; that waits for the first
  // showEvent.
  setObjectName(QStringLiteral("FichePrecisions"));
  SetXeSkinData(Habillage(0));
  SetCaption(Traduire("FicPreciTitreFiche") + " (" + std::to_string(cours_.size()) + " " +
             Traduire("FicPrecicours") + ")");
  QWidget* c = Client();
  LabelMessage = new QLabel(c);
  LabelMessage->setObjectName(QStringLiteral("LabelMessage"));
  LabelMessage->setWordWrap(true);
  // A new window starts from a distribution taken as up to date.
  WinRepar::DistributionPerimee = false;
  AfficherMessage();
  // avant_ keeps the records as they were at opening. RetablirCours takes fields back from it on a
  // cancel, and the destructor compares modes with it to tell a newly chosen mode from the one the
  // course already had. A course that cannot be read is left out, so avant_ may be shorter than
  // cours_.
  for (const std::uint32_t k : cours_) {
    TCours a{};
    if (WinCours::Unite().CopierArticle(k, &a)) avant_.emplace_back(k, a);
  }
  PanelVisualisation = new QFrame(c);
  PanelVisualisation->setObjectName(QStringLiteral("PanelVisualisation"));
  PanelVisualisation->setFrameShape(QFrame::StyledPanel);
  LabelExplication = new QLabel(PanelVisualisation);
  LabelExplication->setObjectName(QStringLiteral("LabelExplication"));
  LabelExplication->setWordWrap(true);
  LabelExplication->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PanelVisualisation->hide();
  ListePrecisions = DessinsContraintes::CreerListe(c, {.Nom = "ListePrecisions", .MultiSelection = false, .Creation = false, .CreationCourt = {}, .CreationLong = {}, .LignesFixes = 1, .HauteurLigne = 20, .Plage = false});
  TZemOptions o = ListePrecisions->GetZemOptions();
  if (!DessinsContraintes::Consultation()) o.Inclure(AvecModification);
  ListePrecisions->SetZemOptions(o);
  // The pencil of the subject title: a left click on it, and its hint.
  ListePrecisions->OnMouseUp = [this](TZemCustomList&, Qt::MouseButton bouton, TShiftState, int x,
                                      int y) {
    // No test of whether the pencil is offered is needed here: DessinerCrayon leaves an empty
    // rectangle when it is not, and an empty QRect contains no point.
    if (bouton == Qt::LeftButton && RectangleCrayon().contains(x, y)) CrayonClique();
  };
  // A title's hint shows on a right click over it.
  ListePrecisions->ListeInterne()->ShowZemHint = true;
  ListePrecisions->OnZemHint = [this](TZemCustomList& li, int, int ligne) -> std::string {
    // The hint request brings a cell, not a point, so the mouse position is fetched and converted
    // to viewport coordinates; BulleEn needs it to tell the pencil from the rest of the title.
    const QPoint p = li.viewport()->mapFromGlobal(QCursor::pos());
    return ligne == 0 ? BulleEn(p.x(), p.y()) : std::string();
  };
  // The hint follows the mouse over the pencil and the cells.
  ListePrecisions->OnMouseMove = [this](TZemCustomList& li, Qt::MouseButton, TShiftState, int x, int y) {
    const QString bulle = VersQString(BulleEn(x, y));
    QWidget* vue = li.viewport();
    // Mouse moves come in streams; leaving while the text is unchanged avoids setting the same
    // hint again for every pixel.
    if (vue->toolTip() == bulle) return;
    vue->setToolTip(bulle);
    // A hint already shown takes the new text, or goes.
    if (QToolTip::isVisible()) QToolTip::showText(vue->mapToGlobal(QPoint(x, y)), bulle, vue);
  };
  BoutonFermer = new TXebsSkinButton(c);
  BoutonFermer->setObjectName(QStringLiteral("BoutonFermer"));
  BoutonFermer->SetCaption(Traduire("FicPreciBtnFermer"));
  QObject::connect(BoutonFermer, &QAbstractButton::clicked, this, [this] { SetModalResult(mrOk); });
  BoutonAnnuler = new TXebsSkinButton(c);
  BoutonAnnuler->setObjectName(QStringLiteral("BoutonAnnuler"));
  BoutonAnnuler->SetCaption(Traduire("FicPreciBoutonAnnuler"));
  BoutonAnnuler->Cancel = true;
  QObject::connect(BoutonAnnuler, &QAbstractButton::clicked, this,
                   [this] { SetModalResult(mrCancel); });
  ButtonReinitialiser = new TXebsSkinButton(c);
  ButtonReinitialiser->setObjectName(QStringLiteral("ButtonReinitialiser"));
  ButtonReinitialiser->SetCaption(Traduire("FicPreciReinitialiser"));
  QObject::connect(ButtonReinitialiser, &QAbstractButton::clicked, this,
                   [this] { ButtonReinitialiserClick(); });
  GroupeModeRepartition = new TXeSkinGroupBox(c);
  GroupeModeRepartition->setObjectName(QStringLiteral("GroupeModeRepartition"));
  // Built piece by piece: GCC 12's optimised build sees a false overlap in
  // " " + text + " ".
  std::string titreGroupe(1, ' ');
  titreGroupe += Traduire("FicPreciGroupeRepar");
  titreGroupe += ' ';
  GroupeModeRepartition->SetCaption(titreGroupe);
  for (std::uint8_t mode = 0; mode < CasesModes.size(); ++mode) {
    auto* b = new TXeSkinCheckBox(GroupeModeRepartition);
    b->setObjectName(VersQString(CasesModePreci[mode].Nom));
    b->SetCaption(TexteCaseMode(mode));
    if (CasesModePreci[mode].Bulle) b->setToolTip(VersQString(Traduire(CasesModePreci[mode].Bulle)));
    b->Tag = mode;
    // Keys change no mode: only the mouse does.
    b->setFocusPolicy(Qt::NoFocus);
    // The state is noted on the press because the click arrives after the box has changed.
    // CaseModeCliquee needs it, since a box that was grey is not handled like one that was empty.
    QObject::connect(b, &QAbstractButton::pressed, this, [this, b] {
      etatCaseAvantClic_ = static_cast<std::uint8_t>(b->State());
    });
    // The box has taken its new state when its click reaches us.
    QObject::connect(b, &QAbstractButton::clicked, this,
                     [this, mode] { CaseModeCliquee(mode, etatCaseAvantClic_); });
    CasesModes[mode] = b;
  }
  {
    const std::array<bool, 8> visibles = WinPreci::CasesModesVisibles(cours_);
    const bool consultation = DessinsContraintes::Consultation();
    for (std::uint8_t mode = 0; mode < CasesModes.size(); ++mode) {
      CasesModes[mode]->setVisible(visibles[mode]);
      // The personalised box only displays a state: it stays disabled even when changes are
      // allowed, and CaseModeCliquee refuses its mode as well.
      CasesModes[mode]->setEnabled(!consultation && mode != WinRepar::ModePersonnalise);
    }
    // A single parent or child course is personalised: its séances say
    // who takes what. A parent in a mode of one teacher is not while its
    // distribution can make its séances again. A course with a teacher or
    // room of several occurrences shows only its grid.
    if (cours_.size() == 1 && !RessourceMultipleSurLAnnee(cours_[0])) {
      // Teachers are counted over the displayed period, while the test just above looks at the
      // whole year. The flag closes the group name column to editing and changes its colour.
      unSeulProfesseur_ = WinRelationCoursRessource::NombreRessourcesDeGenreDuCours(
                              cours_[0], WinRelationCoursRessource::Professeur,
                              WinAffCours::DomaineAffichage()) == 1;
      TCours k{};
      if (WinCours::Unite().CopierArticle(cours_[0], &k) && k.Parente != WinCours::CoursSimple) {
        // The top bit is masked off before the value is compared with a mode: a stored 0x86 reads
        // as mode 6.
        const std::uint8_t m = k.ModeRepartition & 0x7F;
        personnalise_ = !(k.Parente == WinCours::CoursPereDeFils &&
                          (m == WinRepar::ModeQUnProf || m == WinRepar::ModeAUnProf) &&
                          WinPreci::SeancesReconductibles(cours_[0]));
      }
    }
  }
  // Has to come after personnalise_ and unSeulProfesseur_ are known, because ColonneModifiable
  // reads both to decide which columns receive an editor.
  DefinirColonnes();
  // A single complex course: its séances are edited in the editor, shown in
  // place of the grid.
  if (cours_.size() == 1 && FicPreci::Services.CreerEditeurSeances &&
      WinCours::Unite().Valeur(cours_[0], &TCours::Parente) != WinCours::CoursSimple &&
      WinCours::AllerAuCours(cours_[0]))
    EditeurSeances = FicPreci::Services.CreerEditeurSeances(c);
  ActualiserGrille();
  precisionsOuvertes = this;
}

TFichePrecisions* TFichePrecisions::Ouverte() { return precisionsOuvertes; }

// Reached through the hook set in Initialiser when the séances' editor has changed something. It
// fills the table and the row count again without calling ActualiserGrille, so the editor in use,
// the columns and the window keep their places and sizes.
void TFichePrecisions::ActualiserApresEditeur() {
  WinPreci::PreparerTablePrecisions(cours_);
  ListePrecisions->SetRowCount(ListePrecisions->GetFixedRows() +
                               static_cast<int>(WinPreci::LignesPrecisions().size()));
  ListePrecisions->Invalider();
  MettreAJourLesBoutons();
}

// Settles what the window leaves behind, in an order to respect: the editor is closed while the
// séances it shows still exist, then the preview is kept or undone, then the courses are put back
// or split, and the row table is released last.
TFichePrecisions::~TFichePrecisions() {
  if (precisionsOuvertes == this) precisionsOuvertes = nullptr;
  const bool consultation = DessinsContraintes::Consultation();
  const bool annule = ModalResult() == mrCancel;
  // A preview's séances are kept when the window closes validated after
  // its mode was chosen here; a preview of the mode the course had already
  // is only a look, and goes.
  const bool garder = !annule && apercu_ && cours_.size() == 1 && !avant_.empty() &&
                WinCours::Unite().Valeur(cours_[0], &TCours::ModeRepartition) !=
                    avant_[0].second.ModeRepartition;
  if (EditeurSeances && FicPreci::Services.FermerEditeurSeances)
    FicPreci::Services.FermerEditeurSeances(EditeurSeances,
                                            editeurApercu_ ? garder : ModalResult() == mrOk);
  // A course opened without mode and closed in mode 1 has garder true: its séances stay and only
  // their undo is dropped. Opened already in mode 1, it has equal modes, and the séances that
  // showEvent made are undone.
  if (apercu_ && !consultation) {
    if (garder) WinRepar::OublierDerniereRepartition();
    else WinRepar::AnnulerDerniereRepartition();
    apercu_ = false;
  }
  // A cancel puts the courses back and splits nothing. Any other close splits the courses still
  // whole in a one-teacher mode. In consultation neither happens, so nothing is written.
  if (!consultation) {
    if (annule) RetablirCours();
    else FicPreci::RepartirCoursUnProfesseur(cours_);
  }
  WinPreci::LibererTablePrecisions();
}

// Undoes a mode's choice on a cancel, from the copies in avant_ and the list in
// precisionsCompletees_. For the latter, ExistePrecision is called just before the deletion
// because NumeroCourant is then taken as the precision found; the two calls cannot be swapped or
// separated. The test also passes over a precision that has gone in the meantime.
void TFichePrecisions::RetablirCours() {
  bool modifie = false;
  for (const auto& [k, a] : avant_) {
    if (!WinCours::AllerAuCours(k)) continue;
    // A reference to the current record, so the assignments below change it in place and
    // EcrireCoursCourant writes it. Nothing may move to another course between the two.
    TCours& c = *WinCours::Unite().Tampon();
    // The mode, the flags a mode's choice clears and the sort keys that
    // follow the mode.
    if (c.ModeRepartition == a.ModeRepartition && c.PersonnaliseForce == a.PersonnaliseForce &&
        c.CoursFilsVolatiles == a.CoursFilsVolatiles && c.ValeurTri1 == a.ValeurTri1 &&
        c.ValeurTri2 == a.ValeurTri2)
      continue;
    c.ModeRepartition = a.ModeRepartition;
    c.PersonnaliseForce = a.PersonnaliseForce;
    c.CoursFilsVolatiles = a.CoursFilsVolatiles;
    c.ValeurTri1 = a.ValeurTri1;
    c.ValeurTri2 = a.ValeurTri2;
    WinCompactageCours::EcrireCoursCourant();
    modifie = true;
  }
  // The precisions a mode's choice completed go with the mode.
  for (const auto& [lien, genre, ressource] : precisionsCompletees_)
    if (WinPrecision::ExistePrecision(lien, genre, ressource) &&
        WinPrecision::SupprimerPrecision(WinPrecision::Unite().NumeroCourant()))
      modifie = true;
  precisionsCompletees_.clear();
  // Signalled once, after all the writes, and only when something was really put back: a cancel
  // with no change does not mark the database as modified.
  if (modifie) UniteTable::SignalerBaseModifiee();
}

std::string TFichePrecisions::TexteCellule(std::size_t ligne, int colonne) {
  const auto& lignes = WinPreci::LignesPrecisions();
  // A row past the end gives an empty text instead of reading outside the table, and so does an
  // unknown column at the end of the switch.
  if (ligne >= lignes.size()) return {};
  const TLignePrecision& l = lignes[ligne];
  switch (colonne) {
    // A teacher who has several rows is told apart by a number from the second one on: the first
    // shows the bare name, the next the name followed by " (2)".
    case 1: return WinAffRessource::NomRessource(0, l.Professeur, 2, 0) +
                   (l.Occurrence > 1 ? " (" + std::to_string(l.Occurrence) + ")" : "");
    case 2: return WinPreci::TexteMatieresLigne(l);
    case 3:
    case 4:
    case 5:
    // Columns 3 to 6 are the genres 1 to 4: groups, classes, parts of classes, rooms.
    case 6: return WinPreci::TexteRessourcesLigne(l, static_cast<std::uint8_t>(colonne - 2));
    // -2 stands for values that differ between the links behind the row. CouleursCellule
    // recognises the text "++" itself to choose the background, so the marker must be the same in
    // both places.
    case 7: return l.Alternance == -2 ? "++" : WinPreci::TexteAlternanceLigne(l);
    case 8: return l.Ponderation == -2 ? "++" : WinPreci::TextePonderationLigne(l);
    case 9: return l.NomGroupe;
    default: return {};
  }
}

// Gives the text as the cell shows it, cut by the same function as the drawing, with the width
// looked up by column name because there is no drawn rectangle to take it from.
std::string TFichePrecisions::TexteDessine(std::size_t ligne, int colonne) const {
  const TZemStringList& li = *ListePrecisions->ListeInterne();
  return TexteAjuste(li, ligne, colonne, li.LargeurColonneParNom(std::to_string(colonne)));
}

bool TFichePrecisions::CrayonActif() const {
  return !personnalise_ && !DessinsContraintes::Consultation();
}

QRect TFichePrecisions::RectangleCrayon() const {
  return {crayonX_, crayonY_, crayonL_, crayonH_};
}

void TFichePrecisions::DessinerCrayon(TZemCustomList& li, const QRect& titre) {
  // Emptied first, so that each early return leaves nothing to click. The title's drawing calls
  // this on every paint, which keeps the rectangle in step with the column when widths change.
  crayonL_ = crayonH_ = 0;
  if (!CrayonActif()) return;
  // Loaded once, at the first drawing that needs it, and shared by later windows. A QPixmap needs
  // the running application, so it could not be built as a global at program start.
  static const QPixmap crayon = QPixmap::fromImage(
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "crayon"));
  if (crayon.isNull()) return;
  // At the title's right edge, 2 pixels in, centred vertically.
  crayonX_ = titre.right() - 2 - crayon.width() + 1;
  crayonY_ = titre.top() + std::max(0, (titre.height() - crayon.height()) / 2);
  crayonL_ = crayon.width();
  crayonH_ = crayon.height();
  li.Canvas().DessinerImage({crayonX_, crayonY_}, crayon);
}

std::string TFichePrecisions::BulleEn(int x, int y) {
  if (RectangleCrayon().contains(x, y)) return Traduire("FicPreciHintAffecterMatPref");
  TZemStringList& li = *ListePrecisions->ListeInterne();
  int c = -1, r = -1;
  li.MouseToCell(x, y, c, r);
  // Title rows give a negative number here and no cell hint; with one fixed row, list row 3 is
  // data row 2.
  const int ligne = r - li.FixedRows();
  if (c < 0 || ligne < 0) return {};
  // Hidden columns shift the positions on screen, so the column is identified by its name. With
  // the groups hidden, the third column shown is still named "4", the classes. A name that is not
  // a single digit from 1 to 9 gives no hint.
  const std::string nom = li.NomColonneAffichee(c + 1);
  const int colonne = nom.size() == 1 && nom[0] >= '1' && nom[0] <= '9' ? nom[0] - '0' : 0;
  if (colonne == 0) return {};
  std::string texte = TexteCellule(static_cast<std::size_t>(ligne), colonne);
  // A text that fits needs no hint. The same margins are taken off as in the drawing: in a column
  // of 83 pixels, a text of 77 gives no hint and one of 78 gives its whole text.
  if (LargeurTexteCellule(li, colonne, texte) <= li.GetColWidths(c) - MargesCellule) texte.clear();
  return texte;
}

void TFichePrecisions::CrayonClique() {
  // Tested again because a change of state may come before the title is next drawn, while the old
  // rectangle is still there.
  if (!CrayonActif() || WinPreci::LignesPrecisions().empty()) return;
  if (VclDialogue::AfficherMessage(true, Traduire("FicPreciConfirmerPrecisionMatierePref"), "",
                                   gmConfirmation, BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) !=
      mrYes)
    return;
  WinPreci::AffecterMatieresPreferees();
  ActualiserGrille();
  PreparerEditeur();
  // The selection is applied again unchanged, so that the displays that follow it take up the new
  // subjects. The other changes of a row below do the same.
  WinAffCours::SelectionnerCours(WinAffCours::CopierSelectionCours());
}

// Decides which columns get an editor in DefinirColonnes. Column 1 is never one of them: the
// teacher is what identifies the row.
bool TFichePrecisions::ColonneModifiable(int colonne) const {
  // In the personalised view the séances say who takes what; a course of
  // one teacher has no group name to give.
  if (DessinsContraintes::Consultation() || personnalise_ || colonne < 2 || colonne > 9) return false;
  return colonne != 9 || !unSeulProfesseur_;
}

void TFichePrecisions::DefinirColonnes() {
  TXeSkinListe& l = *ListePrecisions;
  // Removing the columns first lets this run a second time: CaseModeCliquee calls it after leaving
  // the personalised view, since the editors are fixed when a column is added.
  l.SupprimerColonnes();
  for (int colonne = 1; colonne <= 9; ++colonne) {
    // Stays empty for a column that cannot be changed and is handed over as it is. The callbacks
    // below capture this, so they depend on the window outliving its list.
    TProcEditionColonne edition;
    if (!ColonneModifiable(colonne)) {
      // Drawn only.
    } else if (colonne >= 3 && colonne <= 6) {
      edition = [this, colonne](TZemCustomList& li, int, int r, bool& continuer,
                                TypeToucheDeValidation&) {
        // Cleared before the row is tested, so it is false for a title row too. The choice itself
        // is made in a separate window, which ends by rebuilding the grid.
        continuer = false;
        const int ligne = r - li.FixedRows();
        if (ligne >= 0)
          ChoisirRessourcesLigne(static_cast<std::size_t>(ligne), static_cast<std::uint8_t>(colonne - 2));
      };
    } else if (colonne == 2) {
      edition = [this](TZemCustomList& li, int, int r, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        const int ligne = r - li.FixedRows();
        if (ligne >= 0) ChoisirMatiereLigne(static_cast<std::size_t>(ligne));
      };
    } else if (colonne == 7 || colonne == 8) {
      edition = [this, colonne](TZemCustomList& li, int, int r, bool& continuer,
                                TypeToucheDeValidation&) {
        continuer = false;
        const int ligne = r - li.FixedRows();
        if (ligne >= 0) ChoisirValeurLigne(static_cast<std::size_t>(ligne), colonne);
      };
    } else if (colonne == 9) {
      edition = [this](TZemCustomList& li, int, int r, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        const int ligne = r - li.FixedRows();
        if (ligne >= 0) SaisirNomGroupe(static_cast<std::size_t>(ligne));
      };
    }
    const char* titre = TitresPreci[colonne];
    l.AjouterColonne(
        std::to_string(colonne), LargeursPreci[colonne],
        [this, titre, colonne](TZemCustomList& li, int, int r, TListZemDrawState, const QRect& rect) {
          if (r != 0) return;
          DessinsContraintes::Ecrire(li, rect, Traduire(titre), DT_LEFT, true);
          // Drawn after the title so that it lies over its end.
          if (colonne == 2) DessinerCrayon(li, rect);
        },
        nullptr,
        [this, colonne](TZemCustomList& li, int, int r, TListZemDrawState etat, const QRect& rect) {
          const int ligne = r - li.FixedRows();
          if (ligne < 0) return;
          const std::string texte = TexteAjuste(li, static_cast<std::size_t>(ligne), colonne, rect.width());
          const FicPreci::TCouleursCellule couleurs = FicPreci::CouleursCellule(
              colonne, texte, etat.Contient(gdSelected), personnalise_, unSeulProfesseur_,
              TXeSkinListe::CouleurSecondaire(&li));
          // An empty colour leaves the one already set on the canvas. Both have to be set before
          // the text is written, since the writing uses them.
          if (couleurs.Fond) li.Canvas().CouleurPinceau = *couleurs.Fond;
          if (couleurs.Texte) li.Canvas().CouleurPolice = *couleurs.Texte;
          DessinsContraintes::Ecrire(li, rect, texte, DT_LEFT, colonne == 1);
        },
        edition, "");
  }
}

// Fills the row table again and then redoes all that depends on it: row count, explanation,
// visible parts, column widths, positions and window size. A row index or a reference into the
// table taken before this call must not be used after it.
void TFichePrecisions::ActualiserGrille() {
  WinPreci::PreparerTablePrecisions(cours_);
  TXeSkinListe& l = *ListePrecisions;
  l.SetRowCount(l.GetFixedRows() + static_cast<int>(WinPreci::LignesPrecisions().size()));
  // Has to come before the layout: it decides whether the explanation panel takes any room.
  AfficherExplication();
  // From the top: the message, the explanation, the séances, the grid
  // (beside the séances only outside the personalised view, without mode
  // or in the simple mode, where each row says what its teacher's séance
  // takes), the mode boxes, the buttons.
  const bool seances = EditeurSeances != nullptr;
  const bool grille =
      !seances || (!personnalise_ && cours_.size() == 1 &&
                   (WinCours::Unite().Valeur(cours_[0], &TCours::ModeRepartition) & 0x7F) <=
                       WinRepar::ModeSimple);
  l.setVisible(grille);
  QSize t;
  if (seances) t = EditeurSeances->sizeHint().expandedTo(EditeurSeances->minimumSize());
  // Grows with the rows up to a ceiling: 3 rows give 24 + 21 * 4 = 108 pixels, and from 17 rows on
  // the height stays at 400.
  const int hauteurListe =
      std::min(400, 24 + 21 * static_cast<int>(WinPreci::LignesPrecisions().size() + 1));
  // A first pass with 0 only finds the width the boxes need, which interieur takes into account;
  // the second pass further down is given the final width.
  PlacerCasesModes(0);
  // The window follows its panel, wide enough for the mode boxes and the
  // séances; the grid's columns share the panel.
  int interieur = std::max(FicPreci::LargeurPanneau, largeurCasesModes_);
  if (seances) interieur = std::max(interieur, t.width());
  const int client = interieur + 2 * BordPreci;
  // Groups, classes, parts and rooms only when a course has some.
  const std::array<int, 10> largeurs =
      FicPreci::LargeursColonnes(WinPreci::GenresPresents(cours_), interieur, l.LargeurHorsColonnes());
  TZemStringList& li = *l.ListeInterne();
  for (int colonne = 1; colonne <= 9; ++colonne) {
    const std::string nom = std::to_string(colonne);
    // A width of 0 means a hidden column, and its old width is left untouched.
    li.AfficherColonneParNom(nom, largeurs[colonne] > 0);
    if (largeurs[colonne] > 0) l.SetLargeurColonneParNom(nom, largeurs[colonne]);
  }
  l.Invalider();
  int y = BordPreci;
  LabelMessage->setGeometry(BordPreci, y, interieur, 34);
  y += 40;
  // isHidden is used rather than isVisible because this also runs from the constructor, when no
  // child counts as visible yet.
  if (!PanelVisualisation->isHidden()) {
    // The text is wrapped 6 pixels in from each side, and the 10 added pixels are the margins of 5
    // above and below it.
    const int h = LabelExplication->heightForWidth(interieur - 12) + 10;
    PanelVisualisation->setGeometry(BordPreci, y, interieur, h);
    LabelExplication->setGeometry(6, 5, interieur - 12, h - 10);
    y += h + 6;
  }
  if (seances) {
    EditeurSeances->setGeometry(BordPreci, y, t.width(), t.height());
    y += t.height() + 6;
  }
  if (grille) {
    // The grid takes the width its columns need.
    l.setGeometry(BordPreci, y, std::min(interieur, l.LargeurNecessaire()), hauteurListe);
    y += hauteurListe;
  }
  y += BordPreci - (grille || seances ? 0 : 6);
  GroupeModeRepartition->setGeometry(BordPreci, y, interieur, HauteurGroupeModes);
  PlacerCasesModes(interieur);
  y += HauteurGroupeModes + BordPreci;
  BoutonFermer->setGeometry(client - BordPreci - 90, y, 90, 24);
  // Two buttons of 90 with 6 between them, against the right edge: for a client width of 716,
  // Annuler runs from 522 to 611 and Fermer starts at 618.
  BoutonAnnuler->setGeometry(client - BordPreci - 2 * 90 - 6, y, 90, 24);
  ButtonReinitialiser->setGeometry(BordPreci, y, 190, 24);
  SetClientSize(client, y + 24 + BordPreci);
  MettreAJourLesBoutons();
}

void TFichePrecisions::AfficherMessage() {
  // The warning concerns one course opened alone. The flag belongs to WinRepar and can change
  // while the window is open, so MettreAJourLesBoutons calls this method again at each refresh.
  const bool perimee = cours_.size() == 1 && WinRepar::DistributionPerimee;
  LabelMessage->setText(VersQString(Traduire(perimee                ? "FicPreciRepartitionPerimee"
                                             : cours_.size() > 1 ? "FicPreciGrilleVisibleSSI"
                                                                 : "FicPreciGrilleVisibleSSI2")));
  LabelMessage->setStyleSheet(perimee ? QStringLiteral("color: #C00000") : QString());
}

void TFichePrecisions::MettreAJourLesBoutons() {
  AfficherMessage();
  // True for one course without mode, the only case in which the reset button is shown. It also
  // protects the reading of cours_[0] further down.
  const bool un = cours_.size() == 1 &&
                  (WinCours::Unite().Valeur(cours_[0], &TCours::ModeRepartition) & 0x7F) == 0;
  const std::array<std::uint8_t, 8> etats = WinPreci::EtatsCasesModes(cours_, personnalise_);
  for (std::uint8_t mode = 0; mode < CasesModes.size(); ++mode) {
    TXeSkinCheckBox& b = *CasesModes[mode];
    b.Chargement = true;
    // The state comes from the courses, not from the click that led here, so a refused or
    // withdrawn choice shows the right boxes again.
    b.SetState(etats[mode] == WinPreci::CaseCochee   ? TCheckBoxState::cbChecked
               : etats[mode] == WinPreci::CaseGrisee ? TCheckBoxState::cbGrayed
                                                     : TCheckBoxState::cbUnchecked);
    b.Chargement = false;
  }
  // A box changed by another's click is drawn again with its frame (its
  // own request alone left it as it was under the window manager).
  GroupeModeRepartition->update();
  ButtonReinitialiser->setVisible(un);
  ButtonReinitialiser->setEnabled(un && !DessinsContraintes::Consultation() &&
                                  WinPreci::CoursAvecPrecisions(cours_[0]));
  // The skinned button draws its state only when asked to.
  ButtonReinitialiser->update();
}

void TFichePrecisions::ButtonReinitialiserClick() {
  if (cours_.empty() || DessinsContraintes::Consultation()) return;
  // Only the first course is reset, which is enough because the button is shown for a single
  // course alone.
  WinPreci::ReinitialiserPrecisionsDuCours(cours_[0]);
  ActualiserGrille();
  PreparerEditeur();
}

// Tells the editor, when there is one, that the precisions changed under it. Without an editor or
// without its hook this does nothing, so callers need not test.
void TFichePrecisions::PreparerEditeur() {
  if (EditeurSeances && FicPreci::Services.PreparerEditeurSeances)
    FicPreci::Services.PreparerEditeurSeances(EditeurSeances);
}

std::string TFichePrecisions::TexteCaseMode(std::uint8_t mode) {
  return mode < std::size(CasesModePreci) ? Traduire(CasesModePreci[mode].Texte) : std::string();
}

void TFichePrecisions::PlacerCasesModes(int largeur) {
  // Left to right: none, the modes of several teachers, those of one
  // teacher, then "Personnalisé".
  int x = 8;
  for (const std::uint8_t mode : OrdreCasesModes) {
    TXeSkinCheckBox* b = CasesModes[mode];
    // A hidden box takes no room, so the following ones close up. As in the layout, isHidden gives
    // the right answer before the window is shown.
    if (b->isHidden()) continue;
    const QSize t = b->sizeHint();
    b->setGeometry(x, 20, t.width(), t.height());
    x += t.width() + 6;
  }
  // The + 2 completes the last gap of 6 into a right margin of 8, equal to the left one: two boxes
  // of 50 and 60 leave x at 130 and need a width of 132.
  largeurCasesModes_ = std::max(x + 2, largeur);
}

// Handles a click on a mode box, whose state has already changed on screen; etatAvant is the state
// at the press. The steps run from the old preview withdrawn, through the mode written to the
// courses, to the new preview and the redrawn window.
void TFichePrecisions::CaseModeCliquee(std::uint8_t mode, std::uint8_t etatAvant) {
  if (DessinsContraintes::Consultation() || mode == WinRepar::ModePersonnalise ||
      mode >= CasesModes.size()) {
    // The box has already toggled itself, so a refused click must put the boxes back to what the
    // courses say.
    MettreAJourLesBoutons();
    return;
  }
  const bool cochee = CasesModes[mode]->State() == TCheckBoxState::cbChecked;
  const bool grisee = etatAvant == static_cast<std::uint8_t>(TCheckBoxState::cbGrayed);
  // The séances of the mode shown go first: a course split takes no mode.
  RetirerApercu();
  // A personalised course's box leaves its séances' view for its
  // precisions, which the grid then changes; a parent keeps its mode.
  if (personnalise_ && cours_.size() == 1 && WinCours::AllerAuCours(cours_[0])) {
    personnalise_ = false;
    DefinirColonnes();
  }
  // The courses really changed come back from the call; when there are none, the selection is not
  // applied again at the end.
  const std::vector<std::uint32_t> modifies =
      WinPreci::ChoisirModeRepartition(cours_, mode, cochee, grisee);
  if (cours_.size() > 1 && mode != WinRepar::ModeAucun && cochee && !grisee)
    ListerCoursARepartir();
  // Makes the preview for a single course. With several courses it only clears the refusal, and
  // their precisions have just been completed above instead.
  AppliquerMode();
  ActualiserGrille();
  PreparerEditeur();
  if (!modifies.empty()) WinAffCours::SelectionnerCours(WinAffCours::CopierSelectionCours());
}

void TFichePrecisions::ListerCoursARepartir() {
  // A course left without mode is split by nothing: its precisions stay.
  std::vector<std::uint32_t> avecMode;
  for (const std::uint32_t c : cours_) {
    const std::uint8_t m = WinCours::Unite().Valeur(c, &TCours::ModeRepartition) & 0x7F;
    if (m != WinRepar::ModeAucun && m != WinRepar::ModePersonnalise) avecMode.push_back(c);
  }
  if (avecMode.empty()) return;
  // The completed precisions are found by comparison: what is there after the call and was not
  // before was added by it. With A before and A and B after, only B is recorded. Results add up
  // over successive clicks, so that a cancel can remove them all.
  const auto avant = PrecisionsDesCours(avecMode);
  WinRepar::ListerCoursARepartir(1, avecMode);
  const auto apres = PrecisionsDesCours(avecMode);
  std::set_difference(apres.begin(), apres.end(), avant.begin(), avant.end(),
                      std::back_inserter(precisionsCompletees_));
}

void TFichePrecisions::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  // Qt can send this event again, for instance after the window was hidden; the preview at opening
  // must be made only once.
  if (ouvert_) return;
  ouvert_ = true;
  // A course opened in a mode of several teachers shows the séances it
  // would give; those of one teacher are split as the window closes.
  if (cours_.size() == 1) {
    const std::uint8_t m = WinCours::Unite().Valeur(cours_[0], &TCours::ModeRepartition) & 0x7F;
    if (m != WinRepar::ModeQUnProf && m != WinRepar::ModeAUnProf) {
      // Only a look: a mode that gives no séance now is kept, and told.
      AppliquerMode(false);
      ActualiserGrille();
    }
  }
}

// Takes away the preview and the editor that came with it. editeurApercu_ tells that editor from
// the one opened for a course that already had its séances, which must stay. The editor goes
// first, since the undo removes the séances it displays. Calling this without a preview does
// nothing.
void TFichePrecisions::RetirerApercu() {
  if (EditeurSeances && editeurApercu_) {
    if (FicPreci::Services.FermerEditeurSeances)
      FicPreci::Services.FermerEditeurSeances(EditeurSeances, false);
    delete EditeurSeances;
    EditeurSeances = nullptr;
    editeurApercu_ = false;
  }
  if (apercu_) {
    WinRepar::AnnulerDerniereRepartition();
    apercu_ = false;
  }
}

void TFichePrecisions::AppliquerMode(bool retirerModeRefuse) {
  // Cleared before any early return, so the reason for an earlier refusal never stays on screen
  // after another choice.
  refus_ = WinRepar::TRefusApercu::Aucun;
  if (cours_.size() != 1 || personnalise_ || DessinsContraintes::Consultation()) return;
  // Has to come before the course is copied: a course still split by the previous preview would
  // not be simple, and the test below would stop here.
  RetirerApercu();
  const std::uint32_t c = cours_[0];
  TCours k{};
  if (!WinCours::Unite().CopierArticle(c, &k) || k.Parente != WinCours::CoursSimple) return;
  const std::uint8_t mode = k.ModeRepartition & 0x7F;
  if (mode == WinRepar::ModeAucun || mode == WinRepar::ModePersonnalise) return;
  // Really creates the séances instead of simulating them; the list of child courses then tells
  // whether it worked. apercu_ records that they still have to be kept or undone.
  WinRepar::LancerRepartition(1, true, false, {c});
  if (!WinRelationCours::CoursFils(c).empty()) {
    apercu_ = true;
    // The editor is given only its parent widget, so its course has to be the current one:
    // AllerAuCours stands in the condition for that reason, just before the creation.
    if (FicPreci::Services.CreerEditeurSeances && WinCours::AllerAuCours(c)) {
      EditeurSeances = FicPreci::Services.CreerEditeurSeances(Client());
      editeurApercu_ = EditeurSeances != nullptr;
      if (EditeurSeances) EditeurSeances->show();
    }
  } else {
    // The mode gives no séance: the explanation says why, and a mode just
    // chosen goes.
    refus_ = WinRepar::RefusApercu(c, mode);
    WinRepar::OublierDerniereRepartition();
    // Done as if the "none" box had been ticked. When the window opens, retirerModeRefuse is false
    // and the course keeps its mode, with the reason shown.
    if (retirerModeRefuse) WinPreci::ChoisirModeRepartition(cours_, WinRepar::ModeAucun, true, false);
  }
  // The steps above may have moved to other courses, so the course is made current again before
  // returning.
  WinCours::AllerAuCours(c);
}

void TFichePrecisions::AfficherExplication() {
  std::string texte;
  const bool un = cours_.size() == 1 && !personnalise_;
  // The refusal is tested before the mode, because a refused mode may already have been withdrawn:
  // the course then has no mode, and the general explanation would hide the reason.
  if (un && refus_ != WinRepar::TRefusApercu::Aucun) {
    texte = Traduire("FicPreciRepartImpossible") + " : " + Traduire(CleRefus(refus_));
  } else if (un) {
    const std::uint8_t m = WinCours::Unite().Valeur(cours_[0], &TCours::ModeRepartition) & 0x7F;
    if (m == WinRepar::ModeAucun)
      texte = Traduire("FicPreciExplication") + "\n" + Traduire("FicPreciExplication2") + "\n" +
              Traduire("FicPreciExplication3");
    else if (m < std::size(CasesModePreci) && CasesModePreci[m].Bulle)
      texte = TexteCaseMode(m) + " : " + Traduire(CasesModePreci[m].Bulle) + ".";
  }
  LabelExplication->setText(VersQString(texte));
  // An empty text, as for several courses or the personalised view, hides the panel, and the
  // layout then gives it no height.
  PanelVisualisation->setVisible(!texte.empty());
  LabelExplication->setStyleSheet(refus_ != WinRepar::TRefusApercu::Aucun
                                      ? QStringLiteral("color: #C00000")
                                      : QString());
}

void TFichePrecisions::ChoisirRessourcesLigne(std::size_t ligne, std::uint8_t genre) {
  TFicheChoixRessourcesPrecision choix(ligne, genre, this);
  if (choix.ShowModal() != mrOk) return;
  // The row index is still good here, since the table is only rebuilt by ActualiserGrille below.
  // When a preview is shown it is made again first, so the grid is laid out with its new editor or
  // with the reason for a refusal.
  WinPreci::AppliquerChoixLigne(ligne, genre, choix.Choix());
  // The séances shown follow who takes what now.
  if (apercu_) AppliquerMode();
  ActualiserGrille();
  WinAffCours::SelectionnerCours(WinAffCours::CopierSelectionCours());
}

// The area handed to the subject, alternation and weighting choices: the window's size in screen
// coordinates, starting 12 pixels below its top.
QRect TFichePrecisions::RectangleDesChoix() const { return {mapToGlobal(QPoint(0, 12)), size()}; }

void TFichePrecisions::ChoisirMatiereLigne(std::size_t ligne) {
  if (ligne >= WinPreci::LignesPrecisions().size() || !FicPreci::Services.ChoisirMatiere) return;
  std::uint32_t matiere = 0;
  // A choice given up leaves the row and the displays as they were.
  if (!FicPreci::Services.ChoisirMatiere(RectangleDesChoix(), matiere)) return;
  WinPreci::DefinirMatiereLigne(ligne, matiere);
  ActualiserGrille();
  PreparerEditeur();
  WinAffCours::SelectionnerCours(WinAffCours::CopierSelectionCours());
}

void TFichePrecisions::ChoisirValeurLigne(std::size_t ligne, int colonne) {
  if (ligne >= WinPreci::LignesPrecisions().size()) return;
  const QRect r = RectangleDesChoix();
  const WinAffRessource::TChoixPres ici({r.x(), r.y(), r.width(), r.height()});
  // "Aucune" heads each list: the alternation with no code, no weighting.
  if (colonne == 7) {
    std::uint32_t a = 0;
    if (!WinPrApp::ChoisirAlternance(a)) return;
    // The change is written before the classes are marked, and both use the row index before the
    // table is rebuilt. Only classes with a non-zero Avec are marked.
    WinPreci::DefinirAlternanceLigne(ligne, a);
    // The classes of the row show the alternation in their timetables.
    for (const TCellulePrecision& cellule : WinPreci::LignesPrecisions()[ligne].Cellules)
      if (cellule.Genre == WinRelationCoursRessource::Classe && cellule.Avec != 0)
        WinMAJRessource::MarquerRessource(cellule.Genre, cellule.Ressource);
  } else {
    std::uint32_t p = 0;
    if (!WinPrApp::ChoisirPonderation(p)) return;
    WinPreci::DefinirPonderationLigne(ligne, p);
  }
  ActualiserGrille();
  WinAffCours::SelectionnerCours(WinAffCours::CopierSelectionCours());
}

void TFichePrecisions::SaisirNomGroupe(std::size_t ligne) {
  const auto& lignes = WinPreci::LignesPrecisions();
  if (ligne >= lignes.size()) return;
  // "XXX" is the marker for names that differ between the courses, not a name to edit, so the
  // entry starts empty.
  std::string texte = lignes[ligne].NomGroupe == "XXX" ? std::string() : lignes[ligne].NomGroupe;
  TypeToucheDeValidation touche = tvAucune;
  TXeSkinListe& l = *ListePrecisions;
  if (!Saisies::SaisirTexteCelluleListe(*l.ListeInterne(), Saisies::stChaine, 8,
                                        static_cast<int>(ligne) + l.GetFixedRows(), 16, true, false,
                                        nullptr, touche, texte))
    return;
  // A name of blanks alone is no name.
  if (texte.find_first_not_of(' ') == std::string::npos) texte.clear();
  WinPreci::DefinirNomGroupeLigne(ligne, texte);
  ActualiserGrille();
}

// ---- The resources of a row

TFicheChoixRessourcesPrecision::TFicheChoixRessourcesPrecision(std::size_t ligne,
                                                               std::uint8_t genre, QWidget* owner)
    : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheChoixRessourcesPrecision"));
  SetXeSkinData(Habillage(0));
  // The same offset as in the grid, the other way round: genre 1, the groups, takes the title of
  // column 3.
  SetCaption(Traduire(TitresPreci[genre + 2]));
  QWidget* c = Client();
  ListeSelection = new QListWidget(c);
  ListeSelection->setObjectName(QStringLiteral("ListeSelection"));
  const auto& lignes = WinPreci::LignesPrecisions();
  if (ligne < lignes.size())
    for (const TCellulePrecision& cellule : lignes[ligne].Cellules) {
      if (cellule.Genre != genre) continue;
      // Filled in step with the list items, one entry for each: Choix finds a resource by the
      // position of its item, so neither may be sorted or skipped alone.
      ressources_.push_back(cellule.Ressource);
      std::string nom = WinAffRessource::NomRessource(genre, cellule.Ressource, 2, 0);
      // A component reached only through a group is precised through it.
      std::uint32_t groupe = 0;
      const bool viaGroupe = WinPreci::ComposanteViaGroupe(genre, cellule.Ressource,
                                                           WinPreci::CoursDeLaTable(),
                                                           WinAffCours::DomaineAffichage(), groupe) == 2;
      if (viaGroupe && groupe != 0) nom += " [" + WinAffRessource::NomRessource(1, groupe, 2, 0) + "]";
      auto* item = new QListWidgetItem(VersQString(nom), ListeSelection);
      // A component reached through a group keeps its tick on display but cannot be ticked or
      // unticked here; the group's name in brackets tells where to change it.
      item->setFlags(viaGroupe ? Qt::ItemIsEnabled : Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
      if (viaGroupe) item->setForeground(QColor(128, 128, 128));
      // Avec is compared with Nombre: of 3, 0 gives an empty box, 3 a ticked one, and 1 or 2 a
      // partly ticked one.
      item->setCheckState(cellule.Avec == 0                 ? Qt::Unchecked
                          : cellule.Avec == cellule.Nombre ? Qt::Checked
                                                           : Qt::PartiallyChecked);
      if (cellule.Avec != 0 && !viaGroupe) item->setForeground(QColor(0, 128, 0));
    }
  BtnValider = new TXebsSkinButton(c);
  BtnValider->setObjectName(QStringLiteral("BtnValider"));
  BtnValider->SetCaption(Traduire("FicPreciValider"));
  BtnAnnuler = new TXebsSkinButton(c);
  BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
  BtnAnnuler->SetCaption(Traduire("FicPreciBoutonAnnuler"));
  QObject::connect(BtnValider, &QAbstractButton::clicked, this, [this] { SetModalResult(mrOk); });
  QObject::connect(BtnAnnuler, &QAbstractButton::clicked, this, [this] { SetModalResult(mrCancel); });
  constexpr int largeur = 268;
  // Room for at least 3 lines and at most 320 pixels: an empty list gives 68, 5 resources give
  // 108, and from 16 on the height stays at 320.
  const int hauteur = std::min(320, 8 + 20 * std::max<int>(3, static_cast<int>(ressources_.size())));
  ListeSelection->setGeometry(BordPreci, BordPreci, largeur - 2 * BordPreci, hauteur);
  BtnValider->setGeometry(largeur - BordPreci - 2 * 90 - 6, BordPreci + hauteur + BordPreci, 90, 24);
  BtnAnnuler->setGeometry(largeur - BordPreci - 90, BordPreci + hauteur + BordPreci, 90, 24);
  SetClientSize(largeur, hauteur + 24 + 3 * BordPreci);
}

std::vector<std::uint32_t> TFicheChoixRessourcesPrecision::Choix() const {
  std::vector<std::uint32_t> r;
  for (int i = 0; i < ListeSelection->count(); ++i)
    // A resource ticked, or left partly ticked as it was, goes with the row.
    if (ListeSelection->item(i)->checkState() != Qt::Unchecked)
      r.push_back(ressources_[static_cast<std::size_t>(i)]);
  return r;
}

namespace FicPreci {

// Puts each course in at most one list, that of the first rule it meets, so the order of the tests
// decides which message is given. Some rules apply only to several courses together: a parent
// course opened alone can be kept, while among others it is set aside.
TCoursEcartes ClasserCours(const std::vector<std::uint32_t>& cours) {
  TCoursEcartes e;
  const bool plusieurs = cours.size() > 1;
  const bool annee = WinAffCours::AnneeComplete();
  TGardePosition garde(WinCours::Unite());
  for (const std::uint32_t c : cours) {
    TCours k{};
    // Courses that cannot be read or are not teaching courses go in no list, so the lists together
    // may hold fewer courses than were given.
    if (!WinCours::Unite().CopierArticle(c, &k) || k.StatutCours != WinCours::Enseignement) continue;
    const TypeDomaineHebdomadaire ouvertes = WinCours::SemainesOuvertesCours(c);
    if (k.CoEnseignement) {
      e.CoEnseignement.push_back(c);
    } else if (plusieurs && RessourceMultipleSurLAnnee(c)) {
      e.RessourceMultiple.push_back(c);
    } else if (plusieurs && (k.Parente == WinCours::CoursPereDeFils ||
                             (k.ModeRepartition & 0x7F) == WinRepar::ModePersonnalise)) {
      // These are handled one at a time because their séances, not common rows, say who takes
      // what.
      e.Personnalises.push_back(c);
    } else if (annee && WinCours::AllerAuCours(c) &&
               !WinRelationCoursRessource::RessourcesCoursCourantSurToutesSesSemaines(ouvertes)) {
      // Over the whole year a row would speak for weeks whose resources
      // differ.
      e.Periodes.push_back(c);
    } else if (WinCours::EstPlace(k.Etat)
                   ? (ouvertes * k.DomaineCours).Vide()
                   : (ouvertes * k.DomainePotentiel * WinAffCours::DomaineAffichage()).Vide()) {
      e.DomaineVide.push_back(c);
    } else {
      // What is left has at least one open week: among its own weeks for a placed course, among
      // its potential weeks in the displayed period for another.
      e.Gardes.push_back(c);
    }
  }
  return e;
}

// Builds the messages without showing them, as pairs of title and text; n is the size of the whole
// selection. Courses with multiple resources and personalised ones each have their own message and
// are not counted in u.
std::vector<std::pair<std::string, std::string>> MessagesCoursEcartes(const TCoursEcartes& e,
                                                                     std::size_t n) {
  std::vector<std::pair<std::string, std::string>> m;
  if (!e.RessourceMultiple.empty())
    m.emplace_back("", Traduire("FicPreciAttentionLesCours") + "\r\n" + Traduire("FicPreciNouveauPrecises") +
                           "\r\n" + Traduire("FicPreciApparaitrontPrecisions"));
  if (!e.Personnalises.empty()) m.emplace_back("", Traduire("FicPreciLesPrecisionsdesCoursPersonnalises"));
  const std::size_t periodes = e.Periodes.size(), vides = e.DomaineVide.size(),
                    co = e.CoEnseignement.size(), u = periodes + vides + co;
  if (u == 0) return m;
  const std::string impossible = Traduire("FicPreciPrecisionImpossible");
  // When one reason covers the whole selection, the message says that precision is impossible and
  // gives that reason; when several reasons cover it together, the common text is used.
  if (periodes == n) {
    m.emplace_back(impossible, Traduire("FicPreciPrecisionAppliqueeAEnsembleDesPeriodes"));
  } else if (vides == n) {
    m.emplace_back(impossible, Traduire("FicPreciPrecisionDomaineVide"));
  } else if (co == n) {
    m.emplace_back(impossible, Traduire("FicPreciLesCoursdeCoEnseignement"));
  } else if (u == n) {
    m.emplace_back(impossible, Traduire("FicPreciPrecisionRessourcesEtDomaineVide"));
  } else {
    // Some courses remain, so the message gives a proportion: 2 courses without weeks out of 5
    // give "(2/5)" and their own reason. The general reason and the total u stay only when at
    // least two reasons are mixed.
    std::size_t compte = u;
    std::string raison = Traduire("FicPreciPrecisionRessourcesEtDomaineVide");
    if (periodes == 0 && co == 0) {
      compte = vides;
      raison = Traduire("FicPreciPrecisionDomaineVide");
    } else if (periodes == 0 && vides == 0) {
      compte = co;
      raison = Traduire("FicPreciUnCoursDeCoenseignement");
    } else if (vides == 0 && co == 0) {
      compte = periodes;
      raison = Traduire("FicPreciPrecisionAppliqueeAEnsembleDesPeriodes") + "\r\n";
    }
    m.emplace_back("", Traduire("FicPreciDesCoursPasPrisEnCompte") + " (" + std::to_string(compte) +
                           "/" + std::to_string(n) + ")\r\n" + raison);
  }
  return m;
}

// Shows one message after another for the courses left out, then returns the kept ones in their
// original order. An empty selection returns at once without a message.
std::vector<std::uint32_t> FiltrerCours(const std::vector<std::uint32_t>& cours) {
  if (cours.empty()) return {};
  const TCoursEcartes e = ClasserCours(cours);
  for (const auto& [titre, texte] : MessagesCoursEcartes(e, cours.size())) InformerPreci(titre, texte);
  return e.Gardes;
}

std::string AjusterTexte(const std::string& texte, int largeur,
                         const std::function<int(const std::string&)>& mesure) {
  // Each turn takes one char off the end and adds a dot, up to three. With letters and dots all 1
  // wide and a width of 5, "ABCDEFG" becomes "ABCDEF.", "ABCDE..", "ABCD...", "ABC..." and ends as
  // "AB...". A text that fits comes back unchanged, and when nothing fits only the dots remain.
  std::string reste = texte, points;
  while (!reste.empty() && mesure(reste + points) > largeur) {
    reste.pop_back();
    if (points.size() < 3) points += '.';
  }
  return reste + points;
}

std::array<int, 10> LargeursColonnes(std::uint8_t genres, int panneau, int horsColonnes) {
  std::array<int, 10> largeurs{};
  int visibles = 0;
  for (int colonne = 1; colonne <= 9; ++colonne) {
    // Bit 1 of genres stands for the groups, up to bit 4 for the rooms; 6 therefore shows columns
    // 3 and 4. The other five columns are always shown. The value 1 only marks a visible column
    // until its width is set.
    const bool visible = colonne < 3 || colonne > 6 || (genres & (1u << (colonne - 2))) != 0;
    largeurs[static_cast<std::size_t>(colonne)] = visible ? 1 : 0;
    visibles += visible ? 1 : 0;
  }
  // Columns 7 and 8 keep their fixed 42, one pixel is set aside for each visible column, and the
  // others share the rest. In a panel of 700 with nothing outside the columns, 9 visible columns
  // give (700 - 84 - 9) / 7 = 86 each, and 5 give 611 / 3 = 203. At least 5 columns are visible,
  // so the divisor is never below 3.
  const int part = (panneau - LargeursPreci[7] - LargeursPreci[8] - visibles - horsColonnes) /
                   (visibles - 2);
  for (int colonne = 1; colonne <= 9; ++colonne) {
    int& l = largeurs[static_cast<std::size_t>(colonne)];
    if (l == 0) continue;
    // A panel too narrow still leaves each column a pixel, so none hides.
    l = colonne == 7 || colonne == 8 ? LargeursPreci[colonne] : std::max(1, part);
  }
  return largeurs;
}

// Returns only the colours that depart from the list's own; an unset one means no change. A
// selected row keeps the selection's colours, except for the two markers tested last, which apply
// in any row.
TCouleursCellule CouleursCellule(int colonne, const std::string& texte, bool selectionnee,
                                 bool personnalise, bool unSeulProfesseur, TColor secondaire) {
  TCouleursCellule c;
  if (!selectionnee) {
    if (colonne == 1) {
      c.Fond = secondaire;
      c.Texte = clBlack;
    } else if (personnalise || (colonne == 9 && unSeulProfesseur)) {
      // What cannot be changed here.
      c.Fond = secondaire;
    } else if (colonne >= 7) {
      c.Fond = clWhite;
    }
  }
  // Values that differ between the links, on the buttons' colour; group
  // names that differ between the courses, grey.
  if ((colonne == 7 || colonne == 8) && texte == "++") c.Fond = clBtnFace;
  // Matches the marker that SaisirNomGroupe also recognises.
  if (colonne == 9 && texte == "XXX") c.Texte = static_cast<TColor>(0x808080);
  return c;
}

void RepartirCoursUnProfesseur(const std::vector<std::uint32_t>& cours) {
  for (const std::uint32_t c : cours) {
    TCours k{};
    // A course that is no longer simple has already been split, for example by a preview that was
    // kept, and must not be split a second time.
    if (!WinCours::Unite().CopierArticle(c, &k) || k.Parente != WinCours::CoursSimple) continue;
    const std::uint8_t mode = k.ModeRepartition & 0x7F;
    if (mode != WinRepar::ModeQUnProf && mode != WinRepar::ModeAUnProf) continue;
    // Each course alone; its children are kept, not left to an undo.
    WinRepar::LancerRepartition(1, true, false, {c});
    WinRepar::OublierDerniereRepartition();
  }
}

void PreciserSelection() {
  const std::vector<std::uint32_t> cours = FiltrerCours(WinAffCours::CopierSelectionCours());
  // The selection is reduced to the courses kept, even to none, so that the displays agree with
  // what the window works on.
  WinAffCours::SelectionnerCours(cours);
  if (cours.empty()) return;
  TFichePrecisions fiche(cours, FenetreDeRattachement());
  fiche.ShowModal();
  WinAffCours::SelectionnerCours(cours);
  // The course sheet shows the séances kept or undone as the window closed.
  if (Glissement::Services.ActualiserFicheCours) Glissement::Services.ActualiserFicheCours();
}

void Initialiser() {
  Traduction::AjouterTextes(TextesFicPreci);
  Crochets::Declarer("FicPreci::Services", "zem_ui_courses_ecrans", Services,
                     {ZEM_CROCHET(TServices, CreerEditeurSeances, "FicCrsCo"),
                      ZEM_CROCHET(TServices, FermerEditeurSeances, "FicCrsCo"),
                      ZEM_CROCHET(TServices, PreparerEditeurSeances, "FicCrsCo"),
                      ZEM_CROCHET(TServices, ChoisirMatiere, "FicMatie")});
  // The hooks start empty and are filled by the screens that provide them. Each call through
  // Services here therefore tests its member first, and the window works without an editor or a
  // subject choice.
  Services = {};
  // The editor's changes reach the open window.
  WinRepar::ServicesPersonnalisation.ActualiserFenetrePrecisions = [] {
    if (TFichePrecisions* f = TFichePrecisions::Ouverte()) f->ActualiserApresEditeur();
  };
}

}  // namespace FicPreci
}  // namespace zem
