/*
 * Runs the teacher-by-teacher view of the distribution: a list of teachers, three lists of the
 * selected teachers' preferences, and a grid of services with its command buttons. Entering it
 * updates the distribution from the courses, then fills the teachers, the grid and the layout in
 * that order. Two selections drive the rest: choisis_ holds the teachers the preference lists
 * describe, and selection_ holds the services the grid commands act on. A command changes the base
 * through AR or PP, then Reconstruire or RemplirPreferences reads it again. Initialiser connects
 * the window, its teachers list and its commands to the application by name.
 */
#include "features/services/affichages/FicAffRepartitionParProfesseur.h"

#include <QApplication>
#include <QCursor>
#include <QFont>
#include <QPainter>

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "model/services/WinRelationServiceRepartClasse.h"
#include "model/services/WinRelationServiceRepartCours.h"
#include "model/repartition/WinServiceRepartitionConstruction.h"
#include "features/services/affichages/FicAffCoursServiceRepart.h"
#include "features/services/affichages/FicCalRepartition.h"
#include "features/services/affichages/ChoixProfesseurServices.h"
#include "framework/ArrayOfCardinal.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinServiceRepartition.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"
#include "ui/resources/teachers/WinAffProfesseur.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/controls/vclliste.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/FicConfiNCheckBox.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinListeSimple.h"
#include "ui/skin/XeSkinPanel.h"
#include "ui/skin/XebsSkinEdit.h"
#include "ui/controls/SaisiesChamps.h"
#include "model/resources/WinNiveau.h"
#include "ui/skin/XebsSkinButton.h"
#include "store/Xi.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

namespace AR = WinAffRepartition;
using Traduction::Traduire;

// The name of a column of the teachers' catalogue (empty out of it).
std::string NomColonneProfesseur(std::uint8_t indice) {
  // The index may come from a kept sort setting, so it is checked against the catalogue's size. An
  // index past the end gives an empty name rather than a read outside the span.
  const std::span<const char* const> noms = WinColon::Catalogue(WinColon::TTypeListe::Professeurs);
  return indice < noms.size() ? std::string(noms[indice]) : std::string();
}

// The list kind of the teachers, which the window stands in for.
constexpr std::uint32_t GenreListeProfesseurs = 2;
// Whether the window's teachers list is the one the main window reads.
bool ListeProfesseursInstallee();

// The keys tie this table to the Traduire calls further down, so a key renamed here must be
// renamed there too. Entries ending in Court are the captions DisposerBoutons falls back on when a
// button is too narrow, and the Memo entries go in pairs, with and without SansSelection, between
// which PlacerMemos chooses.
const Traduction::TTexte TextesFicAffRepartitionParProfesseur[] = {
    {"FicAffRepartitionParProfesseurCaracteristiqueProf", "Les professeurs"},
    {"FicAffRepartitionParProfesseurProfAAffecter", "Les services à affecter"},
    {"FicAffRepartitionParProfesseurRegrouper", "Regrouper pour un professeur ..."},
    {"FicAffRepartitionParProfesseurRepartir", "Répartir sur plusieurs professeurs"},
    {"FicAffRepartitionParProfesseurEnlever", "Enlever du regroupement"},
    {"FicAffRepartitionParProfesseurRegrouperCourt", "Regrouper ..."},
    {"FicAffRepartitionParProfesseurRepartirCourt", "Répartir"},
    {"FicAffRepartitionParProfesseurEnleverCourt", "Enlever"},
    {"FicAffRepartitionParProfesseurLancerCourt", "Simulation"},
    {"FicAffrepartitionParrofesseurSelectionnerLesCours", "Sélectionnez les cours à répartir"},
    {"FicAffRepartitionParProfesseurTitreDisciplines", "Disciplines"},
    {"FicAffRepartitionParProfesseurAnnuler", "Annuler"},
    {"FicAffRepartitionParProfesseurValiderCours", "Valider"},
    {"FicAffRepartitionParProfesseurLancer", "Lancer une simulation de répartition"},
    {"FicAffRepartitionParProfesseurValider",
     "Mettre les professeurs proposés dans les cours correspondants"},
    {"FicAffRepartitionParProfesseurNom", "Nom"},
    {"FicAffRepartitionParProfesseurDis", "Disc."},
    {"FicAffRepartitionParProfesseurHSMax", "HS max"},
    {"FicAffRepartitionParProfesseurDiscipline", "Discipline"},
    {"FicAffRepartitionParProfesseurFacultative", "D"},
    {"FicAffRepartitionParProfesseurBesoins", "Besoins"},
    {"FicAffRepartitionParProfesseurTitreMatiere", "Matière"},
    {"FicAffRepartitionParProfesseurClasse", "Classes"},
    {"FicAffRepartitionParProfesseurProfSouhaite", "Souhaité"},
    {"FicAffRepartitionParProfesseurProfPropose", "Proposé"},
    {"FicAffRepartitionParProfesseurHintDisciplineRegroupment", "La discipline du service"},
    {"FicAffRepartitionParProfesseurHintORegroupment",
     "Le professeur doit appartenir à la discipline du service"},
    {"FicAffRepartitionParProfesseurHintBesoins", "La durée hebdomadaire du service"},
    {"FicAffRepartitionParProfesseurHintMatiereRegroupement", "La matière du service"},
    {"FicAffRepartitionParProfesseurMasquerLignesCumul", "Masquer les lignes de cumul"},
    {"FicAffRepartitionParProfesseurAfficherLignesCumul", "Afficher les lignes de cumul"},
    {"FicAffRepartitionParProfesseurHintClasseRegroupement", "Les classes du service"},
    {"FicAffRepartitionParProfesseurHintProfSouhaiteRegroupement", "Le professeur souhaité"},
    {"FicAffRepartitionParProfesseurHintProfAffecteRegroupement", "Le professeur proposé"},
    {"FicAffRepartitionParProfesseurHintVerrouRegroupement",
     "Verrouillé, ou en échec (la cause sous le pointeur)"},
    {"FicAffRepartitionParProfesseurValiderAffectation",
     "Voulez-vous mettre les professeurs proposés dans les cours correspondants ?"},
    {"FicAffRepartitionParProfesseurConfirmerTransfert",
     "Voulez-vous prendre les professeurs des cours comme professeurs souhaités ?"},
    {"FicAffRepartitionParProfesseurConfirmerAnnulation",
     "Voulez-vous enlever tous les professeurs souhaités ?"},
    {"FicAffRepartitionParProfesseurValiderAffectation2",
     "Mettre le professeur non désigné dans les cours des services sans professeur"},
    {"FicAffRepartitionParProfesseurMemoMatiere",
     "Cliquez sur + pour ajouter des matières aux professeurs sélectionnés ; double-cliquez sur P ou O "
     "pour changer l'importance d'une matière."},
    {"FicAffRepartitionParProfesseurMemoNiveau",
     "Cliquez sur + pour ajouter des niveaux aux professeurs sélectionnés ; double-cliquez sur la "
     "priorité ou le maximum de classes pour les changer."},
    {"FicAffRepartitionParProfesseurMemoProfessseur",
     "Cliquez sur + pour ajouter les professeurs qui ne doivent pas partager de classe avec les "
     "professeurs sélectionnés."},
    {"FicAffRepartitionParProfesseurMemoMatiereSansSelection",
     "Sélectionnez des professeurs pour voir les matières qu'ils enseignent."},
    {"FicAffRepartitionParProfesseurMemoNiveauSansSelection",
     "Sélectionnez des professeurs pour voir les niveaux qu'ils préfèrent."},
    {"FicAffRepartitionParProfesseurMemoProfessseurSansSelection",
     "Sélectionnez des professeurs pour voir leurs collègues incompatibles."},
    {"FicAffRepartitionParProfesseurMatierePrincipale", "P"},
    {"FicAffRepartitionParProfesseurMatiereOptionnelle", "O"},
    {"FicAffRepartitionParProfesseurHintImportanceMatiere",
     "Matière principale (P) ou optionnelle (O) ; vide : selon le professeur"},
    {"FicAffRepartitionParProfesseurTitreMatieres", "Matières"},
    {"FicAffRepartitionParProfesseurPrioriteNiveaux", "Pr."},
    {"FicAffRepartitionParProfesseurHintPrioriteNiveaux", "La priorité du niveau (1 : la plus forte)"},
    {"FicAffRepartitionParProfesseurTitreNiveaux", "Niveaux"},
    {"FicAffRepartitionParProfesseurTitreMaxClasses", "Max. classes"},
    {"FicAffRepartitionParProfesseurHintMaxClassesNiveaux", "Le nombre maximum de classes du niveau"},
    {"FicAffRepartitionParProfesseurTitreProfesseur", "Professeurs"},
    {"FicAffRepartitionParProfesseurTitreincompatible", "incompatibles"},
    {"FicAffRepartitionParProfesseurTitrePriorite", "Priorité"},
};

// The default side margin of a cell's text in the teachers list and the grid. Titles pass 2 and
// the small centred marks of the preference lists pass 1, so changing this value moves ordinary
// text alone.
constexpr int MargeGrille = 3;

// The font is copied, changed and assigned back whole. The weight then stays on the canvas for
// whatever is painted next, which is why the cell painters call this with false before ordinary
// text.
void GrasGrille(TZemCustomList& l, bool gras) {
  QFont f = l.Canvas().Police;
  f.setBold(gras);
  l.Canvas().Police = f;
}

// Writes with the weight and colours already on the canvas; the caller has to set them first. The
// right-aligned form serves numbers and durations.
void TexteGrille(TZemCustomList& l, const QRect& r, const std::string& texte, bool aDroite, int marge = MargeGrille) {
  l.Canvas().EcrireTexteCellule(r, marge, 1, texte, (aDroite ? DT_RIGHT : DT_LEFT) | DT_VCENTER);
}

// Leaves the canvas bold and black, which the cell painters undo for themselves. Long titles wrap
// inside the cell instead of being cut at its edge.
void TitreGrille(TZemCustomList& l, const QRect& r, const std::string& texte) {
  GrasGrille(l, true);
  l.Canvas().CouleurPolice = clBlack;
  l.Canvas().EcrireTexteCellule(r, 2, 1, texte, DT_CENTER | DT_VCENTER | DT_WORDBREAK);
}

std::string DureeGrille(std::int32_t minutes) { return TCustomTime::DureeEnChaine(minutes, false, false); }

}  // namespace

// Builds the controls, declares the columns, then connects sorting, selection and layout. No
// teacher or service is read here: the lists stay empty until the window is entered, and the panel
// starts hidden. The order matters in places, since the columns must exist before a sort column is
// named and the buttons before their state is set.
TFicheRepartitionParProfesseur::TFicheRepartitionParProfesseur(QWidget* parent)
    : TFormAffichageZEM(parent) {
  setWindowTitle(VersQString(Traduire("WinArborescenceZEMRepartitionProfesseur")));
  PanelRepartitionParProfesseur = new TXeSkinPanel(this);
  PanelRepartitionParProfesseur->setObjectName(QStringLiteral("PanelRepartitionParProfesseur"));
  DefinirPanneauPrincipal(PanelRepartitionParProfesseur);
  QWidget* p = PanelRepartitionParProfesseur;
  TitreCaracteristiqueProf = new TXeSkinPanelTitre(p);
  TitreCaracteristiqueProf->setObjectName(QStringLiteral("TitreCaracteristiqueProf"));
  TitreCaracteristiqueProf->SetBoutonFermer(false);
  TitreCaracteristiqueProf->SetCaption(Traduire("FicAffRepartitionParProfesseurCaracteristiqueProf"));
  TitreListeProfAAffecter = new TXeSkinPanelTitre(p);
  TitreListeProfAAffecter->setObjectName(QStringLiteral("TitreListeProfAAffecter"));
  TitreListeProfAAffecter->SetBoutonFermer(false);
  TitreListeProfAAffecter->SetCaption(Traduire("FicAffRepartitionParProfesseurProfAAffecter"));
  ListeDesProfesseurs = new TXeSkinListe(p);
  ListeDesProfesseurs->setObjectName(QStringLiteral("ListeDesProfesseurs"));
  XeSkinListeSimple::Preparer(*ListeDesProfesseurs, 16, 1, true);
  ListeRegroupement = new TXeSkinListe(p);
  ListeRegroupement->setObjectName(QStringLiteral("ListeRegroupement"));
  XeSkinListeSimple::Preparer(*ListeRegroupement, 16, 1, true);
  {
    // A double click on a cell runs its command (details, folding, teacher
    // choice, locking, discipline).
    TZemOptions options = ListeRegroupement->GetZemOptions();
    options.Inclure(AvecModification);
    ListeRegroupement->SetZemOptions(options);
  }
  // One sort level is enough, as the sort handler below reads back level 1 and nothing else.
  ListeRegroupement->SetNombreTris(1);
  // The expand button folds or unfolds every group at once; the button over
  // the scroll bar shows or hides the cumulative lines.
  ListeRegroupement->SetAvecBoutonDeploiement(true);
  // Folding changes which lines show, not the services behind them, so the grid is rebuilt with
  // false, without refilling it. The button is brought up to date from the flag just toggled.
  ListeRegroupement->OnBoutonDeploiementClick = [this](TXeSkinListe&) {
    grille_.BasculerDeploiement();
    MettreAJourBoutonsGrille();
    Reconstruire(false);
  };
  BoutonCumul = ListeRegroupement->AjouterBoutonAscenseur(true, 0);
  BoutonCumul->setObjectName(QStringLiteral("BoutonCumul"));
  BoutonCumul->ChargerGlyphe("CumulSans");
  // The flag lives in AR and not in the window, so the choice outlasts it. Cumulative lines are
  // part of the grid's content, hence the full rebuild, unlike the folding above.
  connect(BoutonCumul, &QAbstractButton::clicked, this, [this] {
    AR::AfficherLignesCumul = !AR::AfficherLignesCumul;
    MettreAJourBoutonsGrille();
    Reconstruire(true);
  });
  // Called once both buttons exist, because it writes the tooltip of BoutonCumul. It shows the
  // state kept in AR, which need not be the default if a window was open before.
  MettreAJourBoutonsGrille();
  // The three preference lists share this set-up. Taking SansSelection out lets a row be selected,
  // which SupprimerPreference needs to know what to remove, while the two options added allow cell
  // commands and the Delete key. The second argument is the number of title rows: 2 for the
  // incompatible teachers, whose title is written over two rows.
  const auto preference = [p](const char* nom, int titres) {
    auto* l = new TXeSkinListe(p);
    l->setObjectName(VersQString(nom));
    XeSkinListeSimple::Preparer(*l, 16, titres, false);
    TZemOptions options = l->GetZemOptions();
    options.Exclure(SansSelection);
    options.Inclure(AvecModification);
    options.Inclure(AvecSuppression);
    l->SetZemOptions(options);
    return l;
  };
  ListeMatieres = preference("ListeMatieres", 1);
  ListeNiveaux = preference("ListeNiveaux", 1);
  ListeProfsIncompatibles = preference("ListeProfsIncompatibles", 2);
  // The memos are help texts laid over the empty lower part of the preference lists. They start
  // hidden and PlacerMemos shows them when the rows leave enough room.
  const auto memo = [p](const char* nom) {
    auto* m = new TXeSkinMemo(p);
    m->setObjectName(VersQString(nom));
    m->setReadOnly(true);
    m->setFrameShape(QFrame::NoFrame);
    m->hide();
    return m;
  };
  MemoMatiere = memo("MemoMatiere");
  MemoNiveau = memo("MemoNiveau");
  MemoProfesseur = memo("MemoProfesseur");
  ListeDesProfesseurs->SurSelection = [this](TZemCustomList&) { ListeDesProfesseursSurSelection(); };
  ListeDesProfesseurs->SetNombreTris(1);
  // The rectangle is a placeholder: DisposerBoutons gives the buttons their real place and may
  // swap the caption each time the panel is laid out.
  auto bouton = [p](const char* nom, const char* cle) {
    return ControlesFiches::Bouton(p, nom, Traduire(cle), 0, QRect(0, 0, 100, 26));
  };
  BtnRegrouperPour1Prof = bouton("BtnRegrouperPour1Prof", "FicAffRepartitionParProfesseurRegrouper");
  BtnRepartirSurPlusieursProfs = bouton("BtnRepartirSurPlusieursProfs", "FicAffRepartitionParProfesseurRepartir");
  BtnEnleverduregroupement = bouton("BtnEnleverduregroupement", "FicAffRepartitionParProfesseurEnlever");
  BtnLancerAffectation = bouton("BtnLancerAffectation", "FicAffRepartitionParProfesseurLancer");
  BtnValiderAffectation = bouton("BtnValiderAffectation", "FicAffRepartitionParProfesseurValider");
  // Regrouping, splitting and taking out of a group follow the selection.
  for (TXebsSkinButton* b : {BtnRegrouperPour1Prof, BtnRepartirSurPlusieursProfs, BtnEnleverduregroupement})
    b->setEnabled(false);
  connect(BtnRegrouperPour1Prof, &QPushButton::clicked, this, [this] { RegrouperPourUnProfesseur(); });
  connect(BtnRepartirSurPlusieursProfs, &QPushButton::clicked, this,
          [this] { RepartirSurPlusieursProfesseurs(); });
  connect(BtnEnleverduregroupement, &QPushButton::clicked, this, [this] { EnleverDuRegroupement(); });
  connect(BtnLancerAffectation, &QPushButton::clicked, this, [this] { LancerSimulation(); });
  connect(BtnValiderAffectation, &QPushButton::clicked, this, [this] { ValiderAffectation(); });
  DeclarerColonnes();
  DeclarerColonnesPreferences();
  ListeRegroupement->SurSelection = [this](TZemCustomList&) { ListeRegroupementSurSelection(); };
  // The header gives the name of the clicked column, which is turned back into its index in
  // AR::NomsColonnes; a name equal to entry 4 sets the sort to 4. A name found nowhere leaves the
  // former sort in place. The sort decides the groups and the cumulative lines, so the grid is
  // refilled.
  ListeRegroupement->SurTrierColonnes = [this](TXeSkinListe& l, int) {
    const std::string nom = l.GetColonneTri(1);
    for (std::int32_t i = 0; i < 9; ++i)
      if (nom == AR::NomsColonnes[i]) AR::ColonneTriRegroupement = i;
    Reconstruire(true);
  };
  // The sort columns kept outside the window are shown again in the headers. They are set by name,
  // so this comes after the columns bearing those names have been declared.
  ListeRegroupement->SetColonneTri(1, AR::NomsColonnes[AR::ColonneTriRegroupement]);
  ListeDesProfesseurs->SetColonneTri(1, NomColonneProfesseur(FicAffRepartitionParProfesseur::ColonneTriProfesseurs));
  ListeDesProfesseurs->SurTrierColonnes = [this](TXeSkinListe&, int) { ListeDesProfesseursSurTrierColonnes(); };
  // The failure cause of a failed service, over its padlock.
  ListeRegroupement->ListeInterne()->SurAccederInfoFantome = [this](TZemCustomList&, int col, int ligne) {
    // The hint is given for the head line of a service in state 3, the one drawn as "i", and over
    // the lock column alone; elsewhere the empty string is returned. The column is recognised by
    // its name, with col + 1 because displayed columns are counted from 1 there and from 0 here.
    // The 22 blanks on both sides widen the hint around the cause.
    const AR::TLigne* x = LigneDe(ligne);
    if (!x || x->EstCumul() || !x->EstPere || x->EtatService != 3 ||
        ListeRegroupement->NomColonneAffichee(col + 1) != AR::NomsColonnes[AR::ColServiceVerrouille])
      return std::string();
    const std::string blancs(22, ' ');
    return blancs + AR::TexteCauseEchec(x->CauseEchec) + blancs;
  };
  PanelRepartitionParProfesseur->OnPreResize = [this](TZemCustomPanel&) {
    PanelRepartitionParProfesseurPreResize();
  };
  PanelRepartitionParProfesseur->setVisible(false);
  // The window is made known last, when its controls and handlers are complete, because the menu
  // commands and the teachers list reach it through this pointer.
  RemplacerInstance(FicAffRepartitionParProfesseur::FicheRepartitionParProfesseur);
}

TFicheRepartitionParProfesseur::~TFicheRepartitionParProfesseur() {
  // The pointer is cleared if it still designates this window. Should another window have taken
  // its place, clearing it would cut the menu commands off from a live window.
  if (FicAffRepartitionParProfesseur::FicheRepartitionParProfesseur == this)
    FicAffRepartitionParProfesseur::FicheRepartitionParProfesseur = nullptr;
}

const AR::TLigne* TFicheRepartitionParProfesseur::LigneDe(int ligne) const {
  const int i = ligne - ListeRegroupement->GetFixedRows();
  if (i < 0 || i >= grille_.NombreVisibles()) return nullptr;
  return &grille_.Lignes()[static_cast<std::size_t>(i)];
}

// The painters keep no copy of the data: they look up professeurs_ and grille_ at each drawing, so
// refilling those and invalidating the list is enough to refresh it. Each column is given its
// title painter, its cell painter, its double-click command where it has one, and its hint.
void TFicheRepartitionParProfesseur::DeclarerColonnes() {
  // The teachers: name, discipline, maximum of extra hours.
  const char* titresP[] = {"FicAffRepartitionParProfesseurNom", "FicAffRepartitionParProfesseurDis",
                           "FicAffRepartitionParProfesseurHSMax"};
  const char* nomsP[] = {"ColProfNomEtPrenom", "ColProfDisci", "ColProfHSMax"};
  for (int c = 0; c < 3; ++c) {
    // The painter captures this pointer by value. It designates a string literal, so it remains
    // valid long after the local array of titles is gone.
    const char* cle = titresP[c];
    ListeDesProfesseurs->AjouterColonne(
        nomsP[c], c == 0 ? 150 : 60,
        [cle](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          if (ligne == 0) TitreGrille(l, r, Traduire(cle));
        },
        nullptr,
        [this, c](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          // The row is checked against professeurs_ because that vector is replaced before the
          // list is given its new number of rows. A row painted in between that has no teacher is
          // left blank.
          const int i = ligne - l.FixedRows();
          if (i < 0 || i >= static_cast<int>(professeurs_.size())) return;
          TProfesseur p{};
          WinProfesseur::Unite().CopierArticle(professeurs_[static_cast<std::size_t>(i)], &p);
          GrasGrille(l, false);
          if (c == 0) return TexteGrille(l, r, WinProfesseur::LibelleProfesseur(professeurs_[static_cast<std::size_t>(i)], 2), false);
          if (c == 1) return TexteGrille(l, r, WinDiscipline::Unite().Valeur(p.Discipline, &TDiscipline::Nom), false);
          TexteGrille(l, r, DureeGrille(p.MaxHeuresServices), true);
        },
        nullptr, "");
  }
  // The grid of the services.
  struct TCol {
    const char* titre;
    const char* bulle;
    int largeur;
  };
  // Entry c describes the column named AR::NomsColonnes[c], and the painters compare the same c
  // with the AR column constants, so the order must match on all sides. A null title leaves the
  // title cell blank and a null hint becomes an empty one. The count 9 also appears in the sort
  // handler and in the layout: a new column has to be added there as well.
  const TCol cols[9] = {
      {nullptr, nullptr, 12},
      {"FicAffRepartitionParProfesseurDiscipline", "FicAffRepartitionParProfesseurHintDisciplineRegroupment", 70},
      {"FicAffRepartitionParProfesseurFacultative", "FicAffRepartitionParProfesseurHintORegroupment", 20},
      {"FicAffRepartitionParProfesseurBesoins", "FicAffRepartitionParProfesseurHintBesoins", 55},
      {"FicAffRepartitionParProfesseurTitreMatiere", "FicAffRepartitionParProfesseurHintMatiereRegroupement", 110},
      {"FicAffRepartitionParProfesseurClasse", "FicAffRepartitionParProfesseurHintClasseRegroupement", 110},
      {"FicAffRepartitionParProfesseurProfSouhaite", "FicAffRepartitionParProfesseurHintProfSouhaiteRegroupement", 110},
      {"FicAffRepartitionParProfesseurProfPropose", "FicAffRepartitionParProfesseurHintProfAffecteRegroupement", 110},
      {nullptr, "FicAffRepartitionParProfesseurHintVerrouRegroupement", 20},
  };
  for (int c = 0; c < 9; ++c) {
    const char* cle = cols[c].titre;
    ListeRegroupement->AjouterColonne(
        AR::NomsColonnes[c], cols[c].largeur,
        [cle](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          if (ligne == 0 && cle) TitreGrille(l, r, Traduire(cle));
        },
        nullptr,
        [this, c](TZemCustomList& l, int colonne, int ligne, TListZemDrawState etat, const QRect& r) {
          // Three kinds of line are painted here. A cumulative line is a coloured band and returns
          // early; a head line (EstPere) carries the discipline, the lock and the other details of
          // its service; a line below a head shows less, in the secondary colours.
          const AR::TLigne* x = LigneDe(ligne);
          if (!x) return;
          const bool choisie = etat.Contient(gdSelected);
          const TJeuxCouleurs jeu = TXeSkinListe::JeuxCouleursDeListe(&l);
          GrasGrille(l, false);
          if (x->EstCumul()) {
            // The band of the group, its label in the sort column's cell.
            l.Canvas().CouleurPinceau = CouleurDuJeu(jeu, 4);
            l.Canvas().RemplirRect(r);
            l.Canvas().CouleurPolice = clBlack;
            GrasGrille(l, true);
            std::string texte;
            // Columns 0 and 1, the blank one and the discipline, both count as sorting by
            // discipline. In either case the band shows the discipline as its label, and the
            // totals start after it.
            const bool parDiscipline = AR::ColonneTriRegroupement <= 1;
            if (c != AR::ColonneVide && c != AR::ColonneTriRegroupement && !(parDiscipline && c == AR::ColCodeDiscipline)) {
              // The totals run along the band from its first cell (after
              // the discipline when sorting by it), each cell showing its
              // own stretch of them; the label's cell covers its stretch.
              const int premiere = parDiscipline ? 2 : 1;
              // bandeX_ remembers where the band's text starts, so that later cells draw the same
              // text from the same origin. Sorted by subject, with widths of 12, 70 and 20 and
              // borders left aside, cell 1 sets it to 12; cell 2, at 82, writes the text from 12
              // again and shows the stretch from 82 to 102. The origin is taken anew on the first
              // cell, on another row or on a cell further left.
              if (colonne == premiere || bandeLigne_ != ligne || r.left() < bandeX_) {
                bandeLigne_ = ligne;
                bandeX_ = r.left();
              }
              auto* canevas = dynamic_cast<TCanevasPeintre*>(&l.Canvas());
              QPainter* p = canevas ? canevas->Peintre() : nullptr;
              // Without a Qt painter there is nothing to clip with, so the totals are written
              // within the cell's own rectangle instead of running along the band.
              if (!p) {
                l.Canvas().EcrireTexteCelluleSansFond(r, MargeGrille, 1, AR::TexteTotauxLigneCumul(*x), DT_LEFT | DT_VCENTER);
                return;
              }
              // The clip is intersected with the one in force, so the list's own limits still
              // hold, and restore lifts it for the next cell. The text rectangle runs 2000 pixels
              // past the cell so that the clip, and not the rectangle, decides where the text is
              // cut.
              p->save();
              p->setClipRect(r, Qt::IntersectClip);
              l.Canvas().EcrireTexteCelluleSansFond(QRect(bandeX_, r.top(), r.right() - bandeX_ + 2000, r.height()),
                                                    MargeGrille, 1, AR::TexteTotauxLigneCumul(*x),
                                                    DT_LEFT | DT_VCENTER);
              p->restore();
              return;
            }
            if (c == AR::ColonneTriRegroupement || (parDiscipline && c == AR::ColCodeDiscipline)) {
              // The label depends on what the lines are grouped by. Sort columns without a case
              // here, such as the duration, leave their cell of the band without text, and so does
              // a discipline of 0.
              switch (c) {
                case AR::ColCodeDiscipline:
                  texte = x->Discipline ? WinDiscipline::Unite().Valeur(x->Discipline, &TDiscipline::Nom) : "";
                  break;
                case AR::ColLibelleMatiere: texte = WinMatiere::Unite().Valeur(x->Matiere, &TMatiere::Libelle); break;
                case AR::ColNomClasse: texte = AR::TexteClasses(*x); break;
                case AR::ColNomProfSouhaite: texte = AR::TexteProfesseurRang(x->RangProfesseurSouhaite); break;
                case AR::ColNomProfAffecte: texte = AR::TexteProfesseurRang(x->RangProfesseurPropose); break;
                default: break;
              }
            }
            l.Canvas().EcrireTexteCellule(r, MargeGrille, 1, texte, DT_LEFT | DT_VCENTER);
            return;
          }
          // A selected cell keeps the colours the list has set for it. Otherwise the blank column
          // is white, a line below a head takes the secondary colour with skin colour 4 for its
          // text, and a head line takes skin colour 2 under its duration, subject and classes. The
          // remaining head cells keep the current brush.
          if (!choisie) {
            const bool tete = x->EstPere;
            const bool fonce = tete && (c == AR::ColDureeService || c == AR::ColLibelleMatiere || c == AR::ColNomClasse);
            l.Canvas().CouleurPinceau =
                c == AR::ColonneVide ? clWhite : (!tete ? TXeSkinListe::CouleurSecondaire(&l) : fonce ? CouleurDuJeu(jeu, 2) : l.Canvas().CouleurPinceau);
            if (!tete) l.Canvas().CouleurPolice = CouleurDuJeu(jeu, 4);
          }
          std::string texte;
          bool droite = false;
          switch (c) {
            case AR::ColCodeDiscipline:
              if (x->EstPere && x->Discipline) texte = WinDiscipline::Unite().Valeur(x->Discipline, &TDiscipline::Nom);
              break;
            case AR::ColServiceFacultatif:
              // The mark reads the field the other way round: "x" appears when
              // SansProfDeLaDiscipline is false, that is when the teacher has to belong to the
              // discipline.
              if (x->EstPere && !x->SansProfDeLaDiscipline) texte = "x";
              break;
            case AR::ColDureeService:
              texte = DureeGrille(x->Duree);
              droite = true;
              break;
            case AR::ColLibelleMatiere:
              // Subject 0 stands for a group of several subjects. The "+" shows that the cell can
              // be folded or unfolded, and the double-click command below tests the same value.
              texte = x->Matiere ? WinMatiere::Unite().Valeur(x->Matiere, &TMatiere::Libelle) : "+";
              break;
            case AR::ColNomClasse: texte = AR::TexteClasses(*x); break;
            case AR::ColNomProfSouhaite:
              // State 2 is the locked one, drawn as a "V" in the last column. Such a service
              // leaves its wished teacher blank and still shows the proposed one.
              if (x->EtatService != 2) texte = AR::TexteProfesseurRang(x->RangProfesseurSouhaite);
              break;
            case AR::ColNomProfAffecte: texte = AR::TexteProfesseurRang(x->RangProfesseurPropose); break;
            case AR::ColServiceVerrouille:
              // Locked services get a red "V", failed ones a green "i" whose cause appears as a
              // hint. On a selected cell the letter keeps the selection's text colour, and the
              // other states leave the cell empty.
              if (x->EstPere && (x->EtatService == 2 || x->EtatService == 3)) {
                GrasGrille(l, true);
                if (!choisie) l.Canvas().CouleurPolice = x->EtatService == 2 ? clRed : TColor(0x008000);
                texte = x->EtatService == 2 ? "V" : "i";
              }
              break;
            default: break;
          }
          l.Canvas().EcrireTexteCellule(r, MargeGrille, 1, texte,
                                        (droite ? DT_RIGHT : c == AR::ColServiceVerrouille ? DT_CENTER : DT_LEFT) |
                                            DT_VCENTER);
        },
        [this, c](TZemCustomList&, int, int ligne, bool& continuer, TypeToucheDeValidation&) {
          // The column index c is fixed for each handler, so a double click runs at most one of
          // the commands below. Each looks its line up for itself, since a command that rebuilds
          // the grid leaves earlier line pointers stale.
          continuer = false;
          // A group of several subjects folds or unfolds from its subject cell.
          if (c == AR::ColLibelleMatiere)
            if (const AR::TLigne* x = LigneDe(ligne); x && x->EstPere && !x->EstCumul() && x->Matiere == 0) {
              // The service is read from the line before the rebuild, which replaces the lines. As
              // with the button that folds everything, no refilling is needed.
              grille_.BasculerGroupe(x->Service);
              Reconstruire(false);
            }
          // Locking, changing the discipline and choosing a teacher work on selection_, so they
          // reach all the selected services. Folding and the course details concern the line
          // clicked.
          if (c == AR::ColServiceVerrouille) VerrouillerSelection();
          // The details of a service of several courses.
          if (c == AR::ColDureeService)
            if (const AR::TLigne* x = LigneDe(ligne); x && !x->EstCumul() && x->Service != 0)
              MontrerDetailsDesCours(x->Service, ligne);
          // The discipline can be changed from a head line in state 0 or 3. A locked service, in
          // state 2, does not open the choice.
          if (c == AR::ColCodeDiscipline)
            if (const AR::TLigne* x = LigneDe(ligne); x && x->EstPere && !x->EstCumul() &&
                                                      (x->EtatService == 0 || x->EtatService == 3))
              AffecterDisciplineServices();
          if (c == AR::ColNomProfSouhaite || c == AR::ColNomProfAffecte) ChoisirProfesseur(c == AR::ColNomProfAffecte);
        },
        cols[c].bulle ? Traduire(cols[c].bulle) : std::string());
  }
}

// The order of the steps counts. entree_ is set early because publishing the selection and
// refilling the preferences do nothing useful for a window not yet entered, and both test it. The
// distribution is updated before Actualiser, or the grid would show services from before the last
// changes to the courses.
void TFicheRepartitionParProfesseur::Entrer() {
  ListeDesProfesseurs->SetColonneTri(1, NomColonneProfesseur(FicAffRepartitionParProfesseur::ColonneTriProfesseurs));
  entree_ = true;
  // The other lists of teachers keep their own order: theirs is put back
  // when the window is left.
  std::uint8_t& globale = WinTri::Etat().Reglages.Professeurs[0];
  // The shared setting is saved before it is overwritten, and Sortir puts it back. The reference
  // matters: the assignment that follows writes to the shared setting itself.
  colonneTriGlobale_ = globale;
  globale = FicAffRepartitionParProfesseur::ColonneTriProfesseurs;
  WinAffichage::EtatAffichages.BoutonSimulation = true;
  WinAffichage::EtatAffichages.BoutonAffecterProposes = true;
  // The services selected on an earlier visit are dropped, since the update of the distribution
  // below may change which services exist.
  selection_.clear();
  // The teachers selected in another list of teachers stay selected here.
  AppliquerSelectionProfesseurs(WinAffichage::InfosListe(GenreListeProfesseurs).Selection);
  // The distribution follows the courses before it is shown.
  WinServiceRepartition::MettreAJourRepartition();
  Actualiser(0);
}

void TFicheRepartitionParProfesseur::Sortir() {
  // The saved sort column is put back if the window was really entered. Without the test, leaving
  // twice, or leaving a window shown without Entrer, would overwrite the shared setting with an
  // old or unset value.
  if (entree_) WinTri::Etat().Reglages.Professeurs[0] = colonneTriGlobale_;
  entree_ = false;
  // Dropping the source of teachers makes the next entry build a new one with the sort column of
  // that moment. The services selected are forgotten, while choisis_ stays.
  lignes_.reset();
  selection_.clear();
  WinAffichage::TEtatAffichages& a = WinAffichage::EtatAffichages;
  // The menus read these flags whatever display is shown, so they are lowered here; left up, they
  // would offer commands for a selection that is no longer on screen.
  a.BoutonSimulation = false;
  a.BoutonAffecterProposes = false;
  a.RepartitionRegroupementsSelectionnes = false;
  a.RepartitionProfesseursSelectionnes = false;
  a.RepartitionProfesseursNonSelectionnes = false;
}

// The mode is not used: a refresh redoes everything. The layout comes last, because the room for
// the memos depends on the number of rows that the first two steps give the lists.
void TFicheRepartitionParProfesseur::Actualiser(std::int32_t) {
  ActualiserProfesseurs(true);
  Reconstruire(true);
  PanelRepartitionParProfesseurPreResize();
}

void TFicheRepartitionParProfesseur::ActualiserProfesseurs(bool avecCaracteristiques) {
  // Every teacher but the default and undesignated ones, in the order of
  // the sort column.
  if (!lignes_)
    lignes_ = std::make_unique<WinAffProfesseur::TSourceProfesseurs>(
        FicAffRepartitionParProfesseur::ColonneTriProfesseurs, WinAffProfesseur::OptionTous);
  // The source is kept from one refresh to the next, so the sort column is given again each time:
  // it may have changed since the source was made. Actualiser then reads the teachers, and Ordre
  // gives their numbers in display order.
  lignes_->DefinirColonneTri(FicAffRepartitionParProfesseur::ColonneTriProfesseurs);
  lignes_->Actualiser();
  professeurs_ = lignes_->Ordre();
  ListeDesProfesseurs->InitialiserLignes(static_cast<int>(professeurs_.size()));
  // The teachers selected stay selected, those gone are left out.
  const std::vector<std::uint32_t> choisis = choisis_;
  // The selection was copied just above because emptying and reselecting rows may run the
  // selection handler, which rewrites choisis_ while it is being searched. Rows are numbered from
  // 1 without the title, so the teacher at index 0 is row 1.
  ListeDesProfesseurs->ViderSelection();
  for (std::size_t i = 0; i < professeurs_.size(); ++i)
    if (std::find(choisis.begin(), choisis.end(), professeurs_[i]) != choisis.end())
      ListeDesProfesseurs->SelectionnerLigne(static_cast<int>(i) + 1);
  ListeDesProfesseurs->Invalider();
  // With true, the full selection handler runs and the preferences are read again. With false, as
  // after a sort, the same teachers are still selected: their order is read again and published,
  // since the first of them is the current resource, and the preference lists are left as they
  // are.
  if (avecCaracteristiques) {
    ListeDesProfesseursSurSelection();
  } else {
    LireSelectionProfesseurs();
    PublierSelectionProfesseurs();
  }
}

void TFicheRepartitionParProfesseur::ListeDesProfesseursSurTrierColonnes() {
  // The clicked header is turned into an index of the teachers' catalogue. Index 0 and those from
  // NombreColonnes up are refused, which leaves the former sort column untouched.
  const std::uint8_t indice = WinColon::IndiceColonneProfesseur(ListeDesProfesseurs->GetColonneTri(1));
  if (indice < 1 || indice >= WinAffProfesseur::NombreColonnes) return;
  FicAffRepartitionParProfesseur::ColonneTriProfesseurs = indice;
  // Outside the display the choice is just remembered. While it is entered, the shared setting
  // follows too, and the list is sorted again without reading the preferences.
  if (!entree_) return;
  WinTri::Etat().Reglages.Professeurs[0] = indice;
  ActualiserProfesseurs(false);
}

void TFicheRepartitionParProfesseur::RecupereSelectionProfesseurs(TListeNumeros& liste) const {
  // The caller's list is emptied first, then filled by sorted insertion. The result is therefore
  // in order of teacher number, whereas choisis_ follows the selected rows of the list.
  Traces::ViderListe(liste);
  for (std::uint32_t p : choisis_) Traces::InsererTrie(p, liste);
}

// Selects the rows of the teachers given, then reads choisis_ back from those rows. A teacher whom
// the filled list does not show thus drops out of the selection. The incoming list is counted from
// 1 to Nombre. The preferences follow if the window is entered.
void TFicheRepartitionParProfesseur::AppliquerSelectionProfesseurs(const TListeNumeros& liste) {
  std::vector<std::uint32_t> choisis;
  for (std::uint32_t i = 1; i <= liste.Nombre; ++i) choisis.push_back(liste.Valeur(i));
  ListeDesProfesseurs->ViderSelection();
  for (std::size_t i = 0; i < professeurs_.size(); ++i)
    if (std::find(choisis.begin(), choisis.end(), professeurs_[i]) != choisis.end())
      ListeDesProfesseurs->SelectionnerLigne(static_cast<int>(i) + 1);
  ListeDesProfesseurs->Invalider();
  // Teachers the list does not show yet (before its first filling) are
  // kept for it.
  choisis_ = professeurs_.empty() ? choisis : std::vector<std::uint32_t>{};
  if (!professeurs_.empty()) LireSelectionProfesseurs();
  if (entree_) RemplirPreferences();
}

// Copies the two display flags of AR onto the buttons, so it must be called after either one
// changes. The tooltip names what a click will do: it offers to hide the cumulative lines while
// they are shown, and to show them while they are hidden.
void TFicheRepartitionParProfesseur::MettreAJourBoutonsGrille() {
  ListeRegroupement->SetEstDeployee(AR::LignesDeployees);
  ListeRegroupement->SetBulleBoutonDeploiement(std::string());
  BoutonCumul->setToolTip(VersQString(Traduire(AR::AfficherLignesCumul
                                                   ? "FicAffRepartitionParProfesseurMasquerLignesCumul"
                                                   : "FicAffRepartitionParProfesseurAfficherLignesCumul")));
}

// Rebuilds the lines, sizes the list to those visible, selects again the rows whose service is in
// selection_, then reads selection_ back from the rows. A service that has gone, or is no longer
// visible, leaves the selection that way. Pass true when the services, their sort or their
// cumulative lines changed, false when just the folding did. The binary search relies on
// selection_ being sorted.
void TFicheRepartitionParProfesseur::Reconstruire(bool avecRemplissage) {
  grille_.Reconstruire(avecRemplissage);
  ListeRegroupement->ViderSelection();
  ListeRegroupement->InitialiserLignes(grille_.NombreVisibles());
  const auto& lignes = grille_.Lignes();
  for (std::size_t i = 0; i < lignes.size() && static_cast<std::int32_t>(i) < grille_.NombreVisibles(); ++i)
    if (lignes[i].Service != 0 &&
        std::binary_search(selection_.begin(), selection_.end(), lignes[i].Service))
      ListeRegroupement->SelectionnerLigne(static_cast<int>(i) + 1);
  ListeRegroupement->Invalider();
  ListeRegroupementSurSelection();
}

void TFicheRepartitionParProfesseur::ListeRegroupementSurSelection() {
  selection_.clear();
  const int n = ListeRegroupement->NombreLignesSelectionnees();
  std::vector<int> cumuls;
  for (int k = 1; k <= n; ++k) {
    const int ligne = ListeRegroupement->LigneSelectionnee(k);
    const AR::TLigne* x = LigneDe(ligne - 1 + ListeRegroupement->GetFixedRows());
    if (!x) continue;
    // A cumulative line is not selected.
    if (x->EstCumul()) {
      // Cumulative rows are noted and deselected after the loop. Taking one out during the loop
      // would renumber the selected rows and make LigneSelectionnee(k) skip some.
      cumuls.push_back(ligne);
      continue;
    }
    // Inserting at the lower bound keeps the services in ascending order, which the binary search
    // in Reconstruire needs. Services 12, 5 and 9 selected in that order end up as 5, 9, 12.
    selection_.insert(std::lower_bound(selection_.begin(), selection_.end(), x->Service), x->Service);
  }
  for (int ligne : cumuls) ListeRegroupement->ListeInterne()->DeselectionnerLigne(ligne);
  // One reading of the selection decides the three commands. The result goes both to the shared
  // flags and to the buttons, so the menus and the window agree on what is possible.
  const AR::TEtatSelection e = AR::EtatSelection(selection_);
  WinAffichage::TEtatAffichages& a = WinAffichage::EtatAffichages;
  a.RepartitionRegroupementsSelectionnes = !selection_.empty();
  a.BoutonRegrouper = e.Regrouper;
  a.BoutonRepartir = e.Repartir;
  a.BoutonEnleverRegroupement = e.Enlever;
  BtnRegrouperPour1Prof->setEnabled(e.Regrouper);
  BtnRepartirSurPlusieursProfs->setEnabled(e.Repartir);
  BtnEnleverduregroupement->setEnabled(e.Enlever);
}

namespace {

// A list laid out for the display's size: the size's list font, then its
// columns from their widths at that size brought to the list's width within
// their limits (never below `minimum`). Painting is left alone: the main
// window holds its own back while it lays a display out, and a list held
// back here would not follow it when it lets go.
void DimensionnerColonnes(TXeSkinListe& l, const AR::TLargeursColonne* colonnes, std::size_t n,
                          const TypeTailleAffichage& taille, std::int32_t minimum = 0) {
  // The size is given to the widget and to the canvas, because the cells are painted with the
  // canvas's own font. Sizes below 1 and rows below 16 pixels are raised to those values.
  QFont police = l.font();
  police.setPointSize(std::max(taille.TaillePolice, 1));
  l.setFont(police);
  l.GetCanvas().Police.setPointSize(std::max(taille.TaillePolice, 1));
  l.SetDefaultRowHeight(std::max(taille.HauteurLigne, 16));
  // The width tables are read for sizes 0 to 6; a larger size uses the widths of size 6 instead of
  // reading past them.
  const std::size_t s = std::min<std::size_t>(taille.IndiceTaille, 6);
  std::vector<std::int32_t> largeurs, minima, maxima;
  std::int32_t somme = 0;
  for (std::size_t c = 0; c < n; ++c) {
    const AR::TLargeursColonne& x = colonnes[c];
    // The floor applies to the starting width and to the lower limit, and the upper limit is never
    // left below the lower one. With a floor of 40 and a table maximum of 30, the limits become 40
    // and 40, so AjusterLargeurs receives a range that can be met.
    largeurs.push_back(std::max(x.Initiale[s], minimum));
    minima.push_back(std::max(x.Minimum[s], minimum));
    maxima.push_back(std::max(x.Maximum[s], minima.back()));
    l.SetLargeurColonneParNom(x.Nom, largeurs.back());
    somme += largeurs.back();
  }
  // What the list needs apart from its columns is found by difference, which is why the starting
  // widths had to be set first. If it needs 330 pixels for columns adding up to 300, 30 are set
  // aside, and a list 500 wide shares 470 among its columns.
  const std::int32_t horsColonnes = l.LargeurNecessaire() - somme;
  const std::vector<std::int32_t> finales =
      AR::AjusterLargeurs(largeurs, minima, maxima, l.width() - horsColonnes);
  for (std::size_t c = 0; c < n; ++c) l.SetLargeurColonneParNom(colonnes[c].Nom, finales[c]);
}

// The width a button's caption needs.
int LargeurLegende(const QPushButton& b, const std::string& texte) {
  // The text is measured with the button's own font, so the result follows a change of size. The
  // 16 pixels added leave room on the sides of the caption.
  return b.fontMetrics().horizontalAdvance(VersQString(texte)) + 16;
}

}  // namespace

void TFicheRepartitionParProfesseur::PanelRepartitionParProfesseurPreResize() {
  // Teachers on 6 parts of 24, their preferences on 4, the grid on 14.
  const QRect panneau = PanelRepartitionParProfesseur->rect();
  // A panel 972 pixels wide gives parts of (972 - 12) / 24 = 40: teachers 240 wide, preferences
  // 160 wide from x = 246, and the grid 560 wide from x = 410, ending at 970. The floor of 10
  // keeps the widths positive in a very narrow panel.
  const int e = std::max((panneau.width() - 12) / 24, 10);
  const int hauteurTitre = 20;
  const int bas = panneau.height() - 6;
  TitreCaracteristiqueProf->setGeometry(2, 2, 10 * e + 4, hauteurTitre);
  const int hauteurProfs = std::max(bas - hauteurTitre - 6, 60);
  ListeDesProfesseurs->setGeometry(2, hauteurTitre + 6, 6 * e, hauteurProfs);
  // The three preference lists share the height of the teachers list, less two gaps of 4. For 600
  // pixels each gets 592 / 3 = 197, and they start at 26, 227 and 428.
  const int hp = (hauteurProfs - 8) / 3;
  int y = hauteurTitre + 6;
  for (TXeSkinListe* l : {ListeMatieres, ListeNiveaux, ListeProfsIncompatibles}) {
    l->setGeometry(6 * e + 6, y, 4 * e, hp);
    y += hp + 4;
  }
  const int xg = 10 * e + 10;
  const int lg = 14 * e;
  TitreListeProfAAffecter->setGeometry(xg, 2, lg, hauteurTitre);
  // The 60 pixels kept under the grid are exactly those of the buttons: a gap of 4, a row of 26, a
  // gap of 4 and a second row of 26. A change to the button heights in DisposerBoutons has to be
  // carried over here.
  const int hauteurGrille = std::max(hauteurProfs - 60, 60);
  ListeRegroupement->setGeometry(xg, hauteurTitre + 6, lg, hauteurGrille);
  // The columns follow the display's size.
  const TypeTailleAffichage& t = Taille();
  // The column counts must match the tables and the columns declared: 3 for the teachers, 2, 3 and
  // 1 for the preferences, 9 for the grid. The grid alone is given a least width for its columns.
  DimensionnerColonnes(*ListeDesProfesseurs, AR::LargeursProfesseurs, 3, t);
  DimensionnerColonnes(*ListeMatieres, AR::LargeursMatieres, 2, t);
  DimensionnerColonnes(*ListeNiveaux, AR::LargeursNiveaux, 3, t);
  DimensionnerColonnes(*ListeProfsIncompatibles, AR::LargeursIncompatibles, 1, t);
  DimensionnerColonnes(*ListeRegroupement, AR::LargeursGrille, 9, t, AR::LargeurMinimaleGrille);
  // The memos come after the columns, because DimensionnerColonnes has just set the row height
  // from which PlacerMemos works out where the rows end.
  PlacerMemos();
  DisposerBoutons(xg, hauteurTitre + 6 + hauteurGrille + 4, lg);
}

// Lays out two rows of buttons in the width given: three in thirds on the first, the launch and
// the validation on the second. It runs at each layout and starts again from the long captions, so
// a button that was shortened gets its full text back once there is room.
void TFicheRepartitionParProfesseur::DisposerBoutons(int x, int y, int largeur) {
  // A caption that does not fit takes its short form.
  const int tiers = largeur / 3;
  const struct {
    TXebsSkinButton* bouton;
    const char *cle, *court;
  } groupes[] = {
      {BtnRegrouperPour1Prof, "FicAffRepartitionParProfesseurRegrouper",
       "FicAffRepartitionParProfesseurRegrouperCourt"},
      {BtnRepartirSurPlusieursProfs, "FicAffRepartitionParProfesseurRepartir",
       "FicAffRepartitionParProfesseurRepartirCourt"},
      {BtnEnleverduregroupement, "FicAffRepartitionParProfesseurEnlever",
       "FicAffRepartitionParProfesseurEnleverCourt"},
  };
  for (int k = 0; k < 3; ++k) {
    // The last button takes what the division leaves, so the row ends flush with the grid. A width
    // of 560 gives 186, 186 and 188.
    const int l = k < 2 ? tiers : largeur - 2 * tiers;
    const std::string texte = Traduire(groupes[k].cle);
    groupes[k].bouton->setGeometry(x + k * tiers, y, l, 26);
    groupes[k].bouton->setText(VersQString(
        LargeurLegende(*groupes[k].bouton, texte) > l ? Traduire(groupes[k].court) : texte));
  }
  // The validation keeps its long caption: the launch gives way to it.
  const int moitie = largeur / 2;
  const std::string valider = Traduire("FicAffRepartitionParProfesseurValider");
  BtnValiderAffectation->setText(VersQString(valider));
  // When the validation caption needs more than its half, the launch button shrinks to its short
  // caption, never beyond half the width, and the validation takes the rest. With 560 pixels and a
  // short caption needing 76, the validation gets 484 instead of 280.
  if (LargeurLegende(*BtnValiderAffectation, valider) > largeur - moitie) {
    const std::string court = Traduire("FicAffRepartitionParProfesseurLancerCourt");
    const int l = std::min(LargeurLegende(*BtnLancerAffectation, court), moitie);
    BtnLancerAffectation->setText(VersQString(court));
    BtnLancerAffectation->setGeometry(x, y + 30, l, 26);
    BtnValiderAffectation->setGeometry(x + l, y + 30, largeur - l, 26);
  } else {
    BtnLancerAffectation->setText(VersQString(Traduire("FicAffRepartitionParProfesseurLancer")));
    BtnLancerAffectation->setGeometry(x, y + 30, moitie, 26);
    BtnValiderAffectation->setGeometry(x + moitie, y + 30, largeur - moitie, 26);
  }
}

void TFicheRepartitionParProfesseur::LancerSimulation() {
  // The callback looks the window up when it runs instead of capturing this one, because the
  // window may have been closed or replaced by then. Without a window nothing is redrawn, and the
  // next entry reads the results anyway.
  FicCalRepartition::OuvrirRepartiteur([] {
    if (TFicheRepartitionParProfesseur* f = FicAffRepartitionParProfesseur::FicheRepartitionParProfesseur)
      f->Reconstruire(true);
  });
}

void TFicheRepartitionParProfesseur::ValiderAffectation() {
  // The question works on a copy of the remembered option. It is stored back after a Yes, so a
  // refusal changes neither the courses nor the option proposed next time.
  bool nonDesignes = FicAffRepartitionParProfesseur::AffecterNonDesignes;
  if (ConfirmerAvecCaseACocher(Traduire("FicAffRepartitionParProfesseurValiderAffectation"),
                               Traduire("FicAffRepartitionParProfesseurValiderAffectation2"), true,
                               nonDesignes) != mrYes)
    return;
  FicAffRepartitionParProfesseur::AffecterNonDesignes = nonDesignes;
  std::vector<std::uint32_t> refuses;
  if (AR::AppliquerRepartition(nonDesignes, &refuses) > 0)
    // The courses' teachers changed: the course list sorts them again
    // before it is shown.
    WinTri::Etat().CoursAFaire |= 2 | 4;
  // Services that could not be applied do not stop the others: they are collected and reported
  // together afterwards.
  if (!refuses.empty())
    VclDialogue::AfficherMessage(true, AR::TexteRefusApplication(refuses), "", gmInformation,
                                 BoutonsDeValeur(1u << mdbOk));
  // Changing the display comes last, because it makes the application leave this one. Nothing of
  // the window is used after this call.
  if (TApplicationZem* a = TApplicationZem::Instance()) a->AfficherAffichage("ZEM", "COURS", 0, "LISTE");
}

void TFicheRepartitionParProfesseur::RegrouperPourUnProfesseur() {
  // The grouping commands follow the same path: AR changes the services in selection_, the base is
  // marked as modified, then the grid is refilled. The refill also reads the selection back, so
  // the buttons fit the new groups.
  AR::RegrouperPourUnProfesseur(selection_);
  UniteTable::SignalerBaseModifiee();
  Reconstruire(true);
}

void TFicheRepartitionParProfesseur::RepartirSurPlusieursProfesseurs() {
  // AR returns the services for which the user still has to say which courses to split off. He is
  // asked for them one after the other, and an empty answer leaves that service alone without
  // stopping the rest. ChoisirCours is a function pointer set by Initialiser, which must have run
  // before.
  for (std::uint32_t s : AR::RepartirSurPlusieursProfesseurs(selection_)) {
    const std::vector<std::uint32_t> choisis = FicAffRepartitionParProfesseur::ChoisirCours(s);
    if (!choisis.empty()) AR::RepartirCours(choisis);
  }
  UniteTable::SignalerBaseModifiee();
  Reconstruire(true);
}

void TFicheRepartitionParProfesseur::EnleverDuRegroupement() {
  AR::EnleverDuRegroupement(selection_);
  UniteTable::SignalerBaseModifiee();
  Reconstruire(true);
}

void TFicheRepartitionParProfesseur::AffecterDisciplineServices() {
  // The choice window is reached through a hook that may not be set, in which case the command
  // does nothing. A result of 0 means that nothing was chosen, and the choice must also lead to a
  // discipline other than 0 before the services are touched.
  if (!WinAffRessource::ServicesModification.Choisir) return;
  const std::uint32_t r = WinAffRessource::ServicesModification.Choisir(
      WinAffRessource::ChoixDisciplines(Traduire("FicAffRepartitionParProfesseurTitreDisciplines")));
  if (r == 0) return;
  const std::uint32_t discipline = WinAffRessource::DisciplineDuChoix(r);
  if (discipline == 0) return;
  AR::AffecterDisciplineServices(selection_, discipline);
  Reconstruire(true);
}

void TFicheRepartitionParProfesseur::VerrouillerSelection() {
  // VerrouillerServices does the work and returns what the user has to be told, or an empty text.
  // The grid is rebuilt in both cases, so that the locks shown are those now in the base.
  const std::string message = AR::VerrouillerServices(selection_);
  if (!message.empty())
    VclDialogue::AfficherMessage(true, message, "", gmInformation, BoutonsDeValeur(1u << mdbOk));
  Reconstruire(true);
}

namespace {

namespace PP = WinAffPreferencesProfesseurs;

// The add mark of the preference lists' titles: a green cross in the
// 20 pixels from x.
void DessinerAjout(TZemCustomList& l, const QRect& r, int x) {
  // The cross is two bars around the centre of the 20-pixel zone. For x = 100 and a cell from 0 to
  // 17 high, the centre is (110, 8): a bar 13 by 3 from (104, 7) and one 3 by 13 from (109, 2).
  // The zone has the same width as the one the title's mouse handler tests, so the two must change
  // together.
  const int c = r.top() + r.height() / 2, m = x + 10;
  l.Canvas().CouleurPinceau = TColor(0x008000);
  l.Canvas().PinceauVide = false;
  l.Canvas().RemplirRect(QRect(m - 6, c - 1, 13, 3));
  l.Canvas().RemplirRect(QRect(m - 1, c - 6, 3, 13));
}

// A preference row's text: the list's colour when every selected teacher
// has the item, skin colour 4 otherwise (never on a selected cell).
void CouleurPreference(TZemCustomList& l, TListZemDrawState etat, bool tous) {
  GrasGrille(l, false);
  if (!etat.Contient(gdSelected))
    l.Canvas().CouleurPolice = tous ? clBlack : CouleurDuJeu(TXeSkinListe::JeuxCouleursDeListe(&l), 4);
}

// A name cell not selected on the list's secondary colour.
void FondSecondaire(TZemCustomList& l, TListZemDrawState etat, const QRect& r) {
  // The brush is made solid before filling, as an empty one would leave the cell's background
  // unpainted. A selected cell keeps the selection's background.
  if (etat.Contient(gdSelected)) return;
  l.Canvas().CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
  l.Canvas().PinceauVide = false;
  l.Canvas().RemplirRect(r);
}

}  // namespace

// Each row stands for an item held by at least one selected teacher, with the number of those who
// hold it. The painters read matieres_, niveaux_ and incompatibles_ by row, and the commands go
// through EditerPreference, the three add methods and SupprimerPreference, which fill the lists
// again after a change.
void TFicheRepartitionParProfesseur::DeclarerColonnesPreferences() {
  // Subjects: main or optional, then the subject.
  ListeMatieres->AjouterColonne(
      "1", 100, nullptr, nullptr,
      [this](TZemCustomList& l, int, int ligne, TListZemDrawState etat, const QRect& r) {
        const int i = ligne - l.FixedRows();
        if (i < 0 || i >= static_cast<int>(matieres_.size())) return;
        const PP::TMatiereProfesseurs& x = matieres_[static_cast<std::size_t>(i)];
        // The count is compared with the number of selected teachers. With three selected, a
        // subject taught by all three is black and one taught by two of them takes skin colour 4.
        CouleurPreference(l, etat, x.NombreProfesseurs == static_cast<int>(choisis_.size()));
        // Status 0 shows the letter of a main subject and 1 that of an optional one. Other values
        // leave the cell empty, which the column's hint explains as depending on the teacher.
        const char* cle = x.StatutMatiere == 0   ? "FicAffRepartitionParProfesseurMatierePrincipale"
                          : x.StatutMatiere == 1 ? "FicAffRepartitionParProfesseurMatiereOptionnelle"
                                                 : nullptr;
        if (cle) l.Canvas().EcrireTexteCellule(r, 1, 1, Traduire(cle), DT_CENTER | DT_VCENTER);
      },
      [this](TZemCustomList&, int, int ligne, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        EditerPreference(ListeMatieres, 1, ligne);
      },
      Traduire("FicAffRepartitionParProfesseurHintImportanceMatiere"));
  ListeMatieres->AjouterColonne(
      "2", 100,
      [](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        if (ligne != 0) return;
        TitreGrille(l, r, Traduire("FicAffRepartitionParProfesseurTitreMatieres"));
        // The cross starts at the left of the second column, where the mouse handler at the end of
        // this method looks for the click.
        DessinerAjout(l, r, r.left());
      },
      nullptr,
      [this](TZemCustomList& l, int, int ligne, TListZemDrawState etat, const QRect& r) {
        const int i = ligne - l.FixedRows();
        if (i < 0 || i >= static_cast<int>(matieres_.size())) return;
        const PP::TMatiereProfesseurs& x = matieres_[static_cast<std::size_t>(i)];
        FondSecondaire(l, etat, r);
        CouleurPreference(l, etat, x.NombreProfesseurs == static_cast<int>(choisis_.size()));
        TexteGrille(l, r, WinMatiere::Unite().Valeur(x.Matiere, &TMatiere::Libelle), false);
      },
      nullptr, "");
  // Levels: priority, level, greatest number of classes.
  ListeNiveaux->AjouterColonne(
      "1", 100,
      [](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        if (ligne == 0) TitreGrille(l, r, Traduire("FicAffRepartitionParProfesseurPrioriteNiveaux"));
      },
      nullptr,
      [this](TZemCustomList& l, int, int ligne, TListZemDrawState etat, const QRect& r) {
        // This call also sets the weight and colour of the text, so it has to come before the
        // writing. The three columns of the levels rely on it.
        const PP::TNiveauProfesseurs* x = NiveauDeLaLigne(l, ligne, etat);
        if (!x) return;
        // Priority 0 means that there is none to show, and the cell stays blank.
        if (x->Ordre != 0) TexteGrille(l, r, std::to_string(x->Ordre), true);
      },
      [this](TZemCustomList&, int, int ligne, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        EditerPreference(ListeNiveaux, 1, ligne);
      },
      Traduire("FicAffRepartitionParProfesseurHintPrioriteNiveaux"));
  ListeNiveaux->AjouterColonne(
      "2", 100,
      [](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        if (ligne != 0) return;
        GrasGrille(l, true);
        l.Canvas().CouleurPolice = clBlack;
        l.Canvas().EcrireTexteCellule(r, 3, 1, Traduire("FicAffRepartitionParProfesseurTitreNiveaux"),
                                      DT_RIGHT | DT_VCENTER);
        DessinerAjout(l, r, r.left());
      },
      nullptr,
      [this](TZemCustomList& l, int, int ligne, TListZemDrawState etat, const QRect& r) {
        FondSecondaire(l, etat, r);
        const PP::TNiveauProfesseurs* x = NiveauDeLaLigne(l, ligne, etat);
        if (!x) return;
        l.Canvas().EcrireTexteCellule(r, 1, 1, WinNiveau::LibelleNiveau(x->Niveau), DT_CENTER | DT_VCENTER);
      },
      nullptr, "");
  ListeNiveaux->AjouterColonne(
      "3", 100,
      [](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        if (ligne == 0) TitreGrille(l, r, Traduire("FicAffRepartitionParProfesseurTitreMaxClasses"));
      },
      nullptr,
      [this](TZemCustomList& l, int, int ligne, TListZemDrawState etat, const QRect& r) {
        const PP::TNiveauProfesseurs* x = NiveauDeLaLigne(l, ligne, etat);
        if (!x) return;
        // A maximum of 0 means no limit and is shown as a dash. EditerPreference keeps the same
        // convention: an entry left empty is stored as 0.
        l.Canvas().EcrireTexteCellule(r, 1, 1, x->NombreMaxClasses ? std::to_string(x->NombreMaxClasses) : "-",
                                      DT_CENTER | DT_VCENTER);
      },
      [this](TZemCustomList&, int col, int ligne, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        // EditerPreference receives 3, the column's name in this list, whereas the entry field
        // must be placed over the column as the list numbers it. That number is kept here for it.
        colonneSaisie_ = col;
        EditerPreference(ListeNiveaux, 3, ligne);
      },
      Traduire("FicAffRepartitionParProfesseurHintMaxClassesNiveaux"));
  // Incompatible teachers: the title over both title rows.
  ListeProfsIncompatibles->AjouterColonne(
      "1", 100,
      [](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        if (ligne > 1) return;
        TitreGrille(l, r,
                    Traduire(ligne == 0 ? "FicAffRepartitionParProfesseurTitreProfesseur"
                                        : "FicAffRepartitionParProfesseurTitreincompatible"));
        // The cross is drawn in the first title row alone, as the mouse handler ignores clicks
        // below that row.
        if (ligne == 0) DessinerAjout(l, r, r.left());
      },
      nullptr,
      [this](TZemCustomList& l, int, int ligne, TListZemDrawState etat, const QRect& r) {
        const int i = ligne - l.FixedRows();
        if (i < 0 || i >= static_cast<int>(incompatibles_.size())) return;
        const PP::TProfesseurIncompatible& x = incompatibles_[static_cast<std::size_t>(i)];
        FondSecondaire(l, etat, r);
        CouleurPreference(l, etat, x.NombreProfesseurs >= static_cast<int>(choisis_.size()));
        TexteGrille(l, r, WinProfesseur::LibelleProfesseur(x.ProfesseurIncompatible, 2), false);
      },
      nullptr, "");
  // A click in a title's add zone adds; Delete takes the current row away.
  const auto ajout = [this](TXeSkinListe* liste, std::function<void()> ajouter, bool aGauche) {
    // The handler outlives this method, so the list and the action are captured by value.
    liste->OnMouseDown = [this, liste, ajouter, aGauche](TZemCustomList&, Qt::MouseButton b, TShiftState, int x,
                                                         int y) {
      // A click adds something if it is made with the left button, in the first title row, while a
      // teacher is selected. Without a teacher there would be nobody to give the new preference
      // to.
      if (b != Qt::LeftButton || choisis_.empty() || y < 0 || y >= liste->GetDefaultRowHeight()) return;
      // The zone starts in the first column for the single-column list, otherwise just after the
      // first column. With a first column 24 wide it covers x = 25 to 44, under the cross.
      const int debut = aGauche ? 1 : liste->GetLargeurColonne(1) + 1;
      if (x >= debut && x < debut + 20) ajouter();
    };
    liste->SurSuppression = [this, liste](TZemCustomList&) { SupprimerPreference(liste); };
  };
  ajout(ListeMatieres, [this] { AjouterMatieres(); }, false);
  ajout(ListeNiveaux, [this] { AjouterNiveaux(); }, false);
  ajout(ListeProfsIncompatibles, [this] { AjouterProfesseursIncompatibles(); }, true);
  ListeProfsIncompatibles->SurAccederInfoFantome = [this](TZemCustomList& l, int, int ligne) {
    const int i = ligne - l.FixedRows();
    if (i < 0 || i >= static_cast<int>(incompatibles_.size())) return std::string();
    return WinProfesseur::LibelleProfesseur(incompatibles_[static_cast<std::size_t>(i)].ProfesseurIncompatible, 3);
  };
}

void TFicheRepartitionParProfesseur::LireSelectionProfesseurs() {
  choisis_.clear();
  for (int k = 1; k <= ListeDesProfesseurs->NombreLignesSelectionnees(); ++k) {
    // Rows are numbered from 1 without the title rows, so row 1 is the teacher at index 0. A row
    // that no longer matches a teacher is skipped.
    const int i = ListeDesProfesseurs->LigneSelectionnee(k) - 1;
    if (i >= 0 && i < static_cast<int>(professeurs_.size())) choisis_.push_back(professeurs_[static_cast<std::size_t>(i)]);
  }
}

// While entered, its first teacher is the current resource and the menus'
// rules read whether some or all are selected; standing in as the main
// window's list of teachers, the selection is the teachers' selection
// (a window shown on its own leaves that selection alone).
void TFicheRepartitionParProfesseur::PublierSelectionProfesseurs() {
  if (!entree_) return;
  // The selection shared with the other lists of teachers is written when this window's list
  // really stands in for the main one. Otherwise it belongs to another list and must not be
  // overwritten.
  if (ListeProfesseursInstallee())
    RecupereSelectionProfesseurs(WinAffichage::InfosListe(GenreListeProfesseurs).Selection);
  WinAffichage::TEtatAffichages& a = WinAffichage::EtatAffichages;
  a.RepartitionProfesseursSelectionnes = !choisis_.empty();
  // The two flags are not opposites. With 3 teachers out of 10 selected both are true; with 10 out
  // of 10 this one is false. Comparing sizes is enough because the selected teachers come from the
  // list.
  a.RepartitionProfesseursNonSelectionnes = choisis_.size() < professeurs_.size();
  // With nothing selected, the current resource is left as it was rather than set to 0.
  if (choisis_.empty()) return;
  WinAffichage::GenreRessourceCourante = OctetDe(TGenreRessource::Professeur);
  WinAffichage::NumeroRessourceCourante = choisis_.front();
}

void TFicheRepartitionParProfesseur::ListeDesProfesseursSurSelection() {
  // choisis_ must be read first: the publishing, the current teacher and the preferences are all
  // taken from it.
  LireSelectionProfesseurs();
  PublierSelectionProfesseurs();
  // The first selected teacher is the current one.
  if (!choisis_.empty()) WinProfesseur::Unite().AllerA(choisis_.front());
  RemplirPreferences();
}

// Both a change of teachers and a change of preferences end here. The three vectors are read from
// the base for the teachers in choisis_, then the lists are sized to them and redrawn. Their
// selection is emptied, since a row may now stand for something else. The memos are placed last
// because they sit below the new last rows.
void TFicheRepartitionParProfesseur::RemplirPreferences() {
  matieres_ = PP::Matieres(choisis_);
  niveaux_ = PP::Niveaux(choisis_);
  incompatibles_ = PP::Incompatibles(choisis_);
  for (TXeSkinListe* l : {ListeMatieres, ListeNiveaux, ListeProfsIncompatibles}) l->ViderSelection();
  ListeMatieres->InitialiserLignes(static_cast<int>(matieres_.size()));
  ListeNiveaux->InitialiserLignes(static_cast<int>(niveaux_.size()));
  ListeProfsIncompatibles->InitialiserLignes(static_cast<int>(incompatibles_.size()));
  for (TXeSkinListe* l : {ListeMatieres, ListeNiveaux, ListeProfsIncompatibles}) l->Invalider();
  PlacerMemos();
}

// Chooses the help text according to whether teachers are selected, and lays it over the free part
// of each list. It depends on the geometry, the row height and the number of rows, so it is called
// after a layout and after a refill.
void TFicheRepartitionParProfesseur::PlacerMemos() {
  const bool avec = !choisis_.empty();
  const struct {
    TXeSkinListe* liste;
    TXeSkinMemo* memo;
    const char *cle, *cleSans;
  } memos[] = {
      {ListeMatieres, MemoMatiere, "FicAffRepartitionParProfesseurMemoMatiere",
       "FicAffRepartitionParProfesseurMemoMatiereSansSelection"},
      {ListeNiveaux, MemoNiveau, "FicAffRepartitionParProfesseurMemoNiveau",
       "FicAffRepartitionParProfesseurMemoNiveauSansSelection"},
      {ListeProfsIncompatibles, MemoProfesseur, "FicAffRepartitionParProfesseurMemoProfessseur",
       "FicAffRepartitionParProfesseurMemoProfessseurSansSelection"},
  };
  for (const auto& m : memos) {
    const QRect g = m.liste->geometry();
    const int lignes = m.liste->ListeInterne()->RowCount();
    // A row takes its height plus one pixel of line. With rows of 16, 3 rows end at 3 * 17 + 4 =
    // 55, and a list 197 high leaves 142 for the memo; 10 rows end at 174 and leave 23, too
    // little, so the memo is hidden.
    const int haut = lignes * (m.liste->GetDefaultRowHeight() + 1) + 4;
    // Too little room for two lines of text: no memo rather than a cut one.
    if (g.height() - haut < 40 || g.width() < 20) {
      m.memo->hide();
      continue;
    }
    m.memo->setGeometry(g.left() + 3, g.top() + haut, g.width() - 6, g.height() - haut - 3);
    m.memo->SetText(Traduire(avec ? m.cle : m.cleSans));
    m.memo->show();
    // The memo and the list have the same parent and overlap, so the memo has to be raised to be
    // seen over the list's empty part.
    m.memo->raise();
  }
}

// Finds the level of a row and, on the way, sets the canvas for it: normal weight, and the colour
// that tells whether all the selected teachers have it. It returns nullptr for a title or a row
// past the end. The pointer leads into niveaux_ and is lost at the next RemplirPreferences.
const PP::TNiveauProfesseurs* TFicheRepartitionParProfesseur::NiveauDeLaLigne(TZemCustomList& l,
                                                                            int ligne,
                                                                            TListZemDrawState etat) {
  const int i = ligne - l.FixedRows();
  if (i < 0 || i >= static_cast<int>(niveaux_.size())) return nullptr;
  const PP::TNiveauProfesseurs& x = niveaux_[static_cast<std::size_t>(i)];
  CouleurPreference(l, etat, x.NombreProfesseurs == static_cast<int>(choisis_.size()));
  return &x;
}

void TFicheRepartitionParProfesseur::AjouterMatieres() {
  // The choice window is a hook that may be unset; in that case, or with no teacher selected, the
  // click has no effect.
  const auto& choisir = WinAffRessource::ServicesModification.ChoisirPlusieurs;
  if (choisis_.empty() || !choisir) return;
  std::vector<std::uint32_t> matieres;
  // Returning false lets the walk go on to the next record. The numbers are gathered in label
  // order, the order in which the choice shows them, and the default subject is left out because
  // it is not one a teacher teaches.
  WinMatiere::Unite().Parcourir(WinMatiere::IndexLibelleCode, [&] {
    if (!WinMatiere::EstMatiereParDefaut()) matieres.push_back(WinMatiere::Unite().NumeroCourant());
    return false;
  });
  WinAffRessource::TChoixParametre choix;
  choix.Titre = Traduire("FicAffRepartitionParProfesseurTitreMatieres");
  choix.Colonnes = {{"1", 60}, {"2", 160}};
  choix.NombreLignes = static_cast<std::uint32_t>(matieres.size());
  // The text function captures the local vectors by reference, which holds because the choice is
  // made before this method returns. Its rows count from 0.
  choix.Texte = [&](std::uint32_t ligne, std::size_t colonne) {
    TMatiere m{};
    WinMatiere::Unite().CopierArticle(matieres[ligne], &m);
    return colonne == 0 ? std::string(m.Code) : std::string(m.Libelle);
  };
  std::vector<std::uint32_t> ajoutees;
  // The rows chosen count from 1, unlike those given to the text function: answer 1 is
  // matieres[0]. An answer outside the list is ignored, and with nothing left no change is made.
  for (std::uint32_t r : choisir(choix))
    if (r >= 1 && r <= matieres.size()) ajoutees.push_back(matieres[r - 1]);
  if (ajoutees.empty()) return;
  PP::AjouterMatieres(choisis_, ajoutees);
  RemplirPreferences();
}

void TFicheRepartitionParProfesseur::AjouterNiveaux() {
  const auto& choisir = WinAffRessource::ServicesModification.ChoisirPlusieurs;
  if (choisis_.empty() || !choisir) return;
  std::vector<std::uint32_t> niveaux;
  // The order of this walk is the order of the rows offered, so niveaux must not be sorted or
  // trimmed before the answers are turned back into levels.
  WinNiveau::Unite().Parcourir(WinNiveau::IndexLibelle, [&] {
    niveaux.push_back(WinNiveau::Unite().NumeroCourant());
    return false;
  });
  WinAffRessource::TChoixParametre choix;
  choix.Titre = Traduire("FicAffRepartitionParProfesseurTitreNiveaux");
  choix.Colonnes = {{"1", 108}};
  choix.NombreLignes = static_cast<std::uint32_t>(niveaux.size());
  choix.Texte = [&](std::uint32_t ligne, std::size_t) { return WinNiveau::LibelleNiveau(niveaux[ligne]); };
  std::vector<std::uint32_t> ajoutes;
  for (std::uint32_t r : choisir(choix))
    if (r >= 1 && r <= niveaux.size()) ajoutes.push_back(niveaux[r - 1]);
  if (ajoutes.empty()) return;
  PP::AjouterNiveaux(choisis_, ajoutes);
  RemplirPreferences();
}

void TFicheRepartitionParProfesseur::AjouterProfesseursIncompatibles() {
  const auto& choisir = WinAffRessource::ServicesModification.ChoisirPlusieurs;
  if (choisis_.empty() || !choisir) return;
  WinAffRessource::TChoixParametre choix;
  choix.Titre = Traduire("FicAffRepartitionParProfesseurTitreProfesseur");
  choix.Colonnes = {{"1", 250}};
  // The candidates are the teachers now in the list, in the same order, so the default and
  // undesignated ones are not offered.
  choix.NombreLignes = static_cast<std::uint32_t>(professeurs_.size());
  choix.Texte = [this](std::uint32_t ligne, std::size_t) {
    return WinProfesseur::LibelleProfesseur(professeurs_[ligne], 2);
  };
  bool modifie = false;
  for (std::uint32_t r : choisir(choix)) {
    if (r < 1 || r > professeurs_.size()) continue;
    const std::uint32_t t = professeurs_[r - 1];
    // A question is asked when PP has one for this teacher, and it is put to the user separately
    // for each teacher chosen. Refusing one skips him and goes on with the next.
    const std::string question = PP::QuestionIncompatibilite(choisis_, t);
    if (!question.empty() && VclDialogue::AfficherMessage(true, question, "", gmConfirmation,
                                                          BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
      continue;
    PP::AjouterIncompatible(choisis_, t);
    modifie = true;
  }
  // If each teacher was refused or out of range, nothing was written and the lists keep their
  // selection.
  if (modifie) RemplirPreferences();
}

void TFicheRepartitionParProfesseur::SupprimerPreference(TXeSkinListe* liste) {
  if (choisis_.empty() || liste->NombreLignesSelectionnees() < 1) return;
  // One row is removed at a time, the first selected. The conversion to an unsigned index comes
  // after the test that a row is selected; a row number of 0 would become a huge index, which the
  // size tests below reject.
  const std::size_t i = static_cast<std::size_t>(liste->LigneSelectionnee(1) - 1);
  // An empty question means that the removal needs no confirmation, so it counts as a Yes.
  const auto confirme = [](const std::string& question) {
    return question.empty() || VclDialogue::AfficherMessage(true, question, "", gmConfirmation,
                                                            BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
  };
  if (liste == ListeMatieres && i < matieres_.size()) {
    const std::uint32_t m = matieres_[i].Matiere;
    if (!confirme(PP::QuestionSuppressionMatiere(choisis_, m))) return;
    PP::SupprimerMatiere(choisis_, m);
  } else if (liste == ListeNiveaux && i < niveaux_.size()) {
    const std::uint32_t n = niveaux_[i].Niveau;
    if (!confirme(PP::QuestionSuppressionNiveau(choisis_, n))) return;
    PP::SupprimerNiveau(choisis_, n);
  } else if (liste == ListeProfsIncompatibles && i < incompatibles_.size()) {
    // An incompatibility is removed without a question, unlike a subject or a level.
    PP::SupprimerIncompatible(choisis_, incompatibles_[i].ProfesseurIncompatible);
  } else {
    return;
  }
  RemplirPreferences();
}

// Applies the double click of a preference cell to all the selected teachers. The column is the
// number given to it when it was declared, not its place on screen. Each way of giving up returns
// before the refill at the end, so a cancelled entry leaves the lists as they are.
void TFicheRepartitionParProfesseur::EditerPreference(TXeSkinListe* liste, int colonne, int ligne) {
  const int i = ligne - liste->GetFixedRows();
  if (choisis_.empty() || i < 0) return;
  const std::size_t k = static_cast<std::size_t>(i);
  if (liste == ListeMatieres && colonne == 1 && k < matieres_.size()) {
    PP::BasculerMatierePrincipale(choisis_, matieres_[k].Matiere);
  } else if (liste == ListeNiveaux && colonne == 1 && k < niveaux_.size()) {
    const auto& choisir = WinAffRessource::ServicesModification.Choisir;
    if (!choisir) return;
    WinAffRessource::TChoixParametre choix;
    choix.Titre = Traduire("FicAffRepartitionParProfesseurTitrePriorite");
    choix.Colonnes = {{"1", 108}};
    choix.NombreLignes = 5;
    // The rows count from 0 and show r + 1, while the answer counts from 1. The third row thus
    // shows 3 and returns 3, which is the priority itself, and 0 remains free to mean that nothing
    // was chosen.
    choix.Texte = [](std::uint32_t r, std::size_t) { return std::to_string(r + 1); };
    const std::uint32_t ordre = choisir(choix);
    if (ordre == 0) return;
    PP::ModifierOrdreNiveau(choisis_, niveaux_[k].Niveau, ordre);
  } else if (liste == ListeNiveaux && colonne == 3 && k < niveaux_.size()) {
    std::string texte = niveaux_[k].NombreMaxClasses ? std::to_string(niveaux_[k].NombreMaxClasses) : "";
    TypeToucheDeValidation touche{};
    // The level is noted before the entry starts, so the new maximum goes to the level that was
    // clicked even if niveaux_ is filled again in the meantime.
    const std::uint32_t niveau = niveaux_[k].Niveau;
    if (!Saisies::SaisirTexteCelluleListe(*liste->ListeInterne(), Saisies::stEntier, colonneSaisie_, ligne, 3, true, false, nullptr, touche, texte))
      return;
    // The digits are gathered one by one and anything else is passed over: "12" gives 1, then 1 *
    // 10 + 2 = 12. An empty text leaves 0, the value shown as a dash.
    std::uint32_t nombre = 0;
    for (char ch : texte)
      if (ch >= '0' && ch <= '9') nombre = nombre * 10 + static_cast<std::uint32_t>(ch - '0');
    PP::ModifierMaxClassesNiveau(choisis_, niveau, nombre);
  } else {
    return;
  }
  RemplirPreferences();
}

void TFicheRepartitionParProfesseur::MontrerDetailsDesCours(std::uint32_t service, int) {
  // With a single course the line already says everything, so the details open from two courses
  // up.
  if (AR::LiensCoursDuService(service).size() < 2) return;
  // At the pointer, kept inside the grid.
  const QPoint ici = QCursor::pos();
  // QCursor::pos gives screen coordinates, so the grid's corner is brought to the screen as well.
  // Its right and bottom edges go along as the limits for the details window.
  const QRect grille(ListeRegroupement->mapToGlobal(QPoint(0, 0)), ListeRegroupement->size());
  FicAffCoursServiceRepart::AfficherDetailsDesCours(service, ici.x(), ici.y(), grille.right(), grille.bottom());
}

void TFicheRepartitionParProfesseur::ChoisirProfesseur(bool propose) {
  if (selection_.empty()) return;
  // The second argument tells the choice which teacher it sets: 1 for the proposed one, 0 for the
  // wished one. It applies to all the services in selection_.
  FicLstSelection::ChoisirProfesseurPourServices(selection_, propose ? 1 : 0);
}

namespace {

// The window's teachers list as the main window's list of teachers, while
// the display is shown: made by the display's composition, which puts the
// default list back when the display is left. The list takes no room of
// its own: the window lays it out.
class TListeProfesseursRepartition : public IAffichageListe {
 public:
  void Afficher(QWidget*, std::uint16_t) override {}
  TXeSkinListe* RecupereListe() override {
    // The window is looked up again at each call and not stored, because this object may live
    // longer than the window. Here and in the other methods, a window absent or not entered gives
    // an empty answer.
    TFicheRepartitionParProfesseur* f = Fiche();
    return f ? f->ListeDesProfesseurs : nullptr;
  }
  void DefinirColonnes() override {}
  void RestaurerColonnes() override {}
  void Redimensionner(TypeTailleAffichage&, TRectAffichage& rect) override { rect.Right = rect.Left; }
  void RecupereSelection(TListeNumeros& liste) override {
    if (TFicheRepartitionParProfesseur* f = Fiche())
      f->RecupereSelectionProfesseurs(liste);
    else
      Traces::ViderListe(liste);
  }
  void AppliquerSelection(const TListeNumeros& liste) override {
    if (TFicheRepartitionParProfesseur* f = Fiche()) f->AppliquerSelectionProfesseurs(liste);
  }
  bool RecupereRessource(std::uint32_t professeur, std::uint32_t& numero, std::uint32_t& genre,
                         std::uint32_t& numero2, std::uint32_t& genre2) override {
    TFicheRepartitionParProfesseur* f = Fiche();
    // A teacher is found if the list shows him, not merely if he exists in the base. On success
    // the teachers' table is moved to him, which callers may rely on; otherwise both numbers are
    // 0. The kinds are set to 0 in both cases.
    const bool trouve = f && std::find(f->Professeurs().begin(), f->Professeurs().end(),
                                       professeur) != f->Professeurs().end();
    numero = numero2 = trouve ? professeur : 0;
    genre = genre2 = 0;
    if (trouve) WinProfesseur::Unite().AllerA(professeur);
    return trouve;
  }
  void Actualiser(std::uint8_t mode) override {
    // Mode 0 refreshes the teachers and their selection alone; any other mode reads their
    // preferences again too.
    if (TFicheRepartitionParProfesseur* f = Fiche()) f->ActualiserProfesseurs(mode != 0);
  }
  void Masquer() override {}
  void RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                         std::int32_t& selectionnes) override {
    // The total comes from the base, the other two counts from the window. A base of 42 teachers
    // gives 40, and one with fewer than two gives 0 instead of a negative number.
    TFicheRepartitionParProfesseur* f = Fiche();
    // The default and undesignated teachers are not counted.
    total = std::max<std::int32_t>(static_cast<std::int32_t>(WinProfesseur::Unite().Nombre()) - 2, 0);
    affiches = f ? static_cast<std::int32_t>(f->Professeurs().size()) : 0;
    selectionnes = f ? static_cast<std::int32_t>(f->ProfesseursSelectionnes().size()) : 0;
  }
  // Every teacher the list shows, in its order (the select-all of the
  // Edit menu), by name, or those selected.
  std::int32_t RemplirAvecTout(TArrayOfCardinal& tableau) override {
    tableau.Vider();
    if (TFicheRepartitionParProfesseur* f = Fiche())
      for (std::uint32_t n : f->Professeurs()) tableau.Ajouter(n);
    return tableau.NombreElements();
  }
  std::int32_t RemplirAvecToutParNom(TArrayOfCardinal& tableau) override {
    tableau.Vider();
    if (!Fiche()) return 0;
    // A separate source sorted by name is built for this call. Sorting the window's own source
    // instead would change the order of the teachers on screen.
    WinAffProfesseur::TSourceProfesseurs tous(WinAffProfesseur::ColProfNom, WinAffProfesseur::OptionTous);
    tous.Actualiser();
    for (std::uint32_t n : tous.Ordre()) tableau.Ajouter(n);
    return tableau.NombreElements();
  }
  std::int32_t RemplirAvecSelection(TArrayOfCardinal& tableau) override {
    tableau.Vider();
    if (TFicheRepartitionParProfesseur* f = Fiche())
      for (std::uint32_t n : f->ProfesseursSelectionnes()) tableau.Ajouter(n);
    return tableau.NombreElements();
  }
  void MettreAJourBoutonComposantes() override {}

 private:
  // The window while it is entered.
  static TFicheRepartitionParProfesseur* Fiche() {
    TFicheRepartitionParProfesseur* f = FicAffRepartitionParProfesseur::FicheRepartitionParProfesseur;
    // A window that exists but is not entered counts as absent: its lists may date from an earlier
    // visit, and it no longer holds the shared sort setting.
    return f && f->EstEntree() ? f : nullptr;
  }
};

bool ListeProfesseursInstallee() {
  // The type of the installed list answers the question. An empty slot or another kind of list
  // makes the cast give nullptr, hence false.
  return dynamic_cast<TListeProfesseursRepartition*>(
             WinAffichage::InfosListe(GenreListeProfesseurs).Liste.get()) != nullptr;
}

}  // namespace

namespace FicAffRepartitionParProfesseur {

std::shared_ptr<IAffichageListe> CreerListeProfesseurs() {
  // The object holds no data of its own and finds the window through the global pointer, so a new
  // one can be made each time the display is composed.
  return std::make_shared<TListeProfesseursRepartition>();
}

void Initialiser() {
  // The course choice is reached through a pointer, which must be set before
  // RepartirSurPlusieursProfesseurs can be used.
  ChoisirCours = &FicAffCoursServiceRepart::ChoisirCoursARepartir;
  // The texts have to be known before a window is built, because the constructor already
  // translates its captions with them.
  Traduction::AjouterTextes(TextesFicAffRepartitionParProfesseur);
  WinArborescenceZEM::EnregistrerFiche(
      "ZEM", "REPAR", "PROF",
      {"TFicheRepartitionParProfesseur", [] { return new TFicheRepartitionParProfesseur; }});
  // The same three names as the window above: they are how the display finds the list that stands
  // in for the main list of teachers while it is shown.
  WinArborescenceZEM::EnregistrerFenetreListe(
      "ZEM", "REPAR", "PROF",
      {"TFicheRepartitionParProfesseur", &CreerListeProfesseurs});
  // Wraps a method of the window as a menu operation. The window is looked up at the moment of the
  // command, so registering before one exists is fine, and a command given without a window does
  // nothing. The operation's number is ignored.
  auto surFiche = [](void (TFicheRepartitionParProfesseur::*commande)()) {
    return [commande](std::int32_t) {
      if (TFicheRepartitionParProfesseur* f = FicheRepartitionParProfesseur) (f->*commande)();
    };
  };
  WinCommandesMenus::DefinirOperation("FicAffRepartitionParProfesseur.LancerSimulation",
                                      surFiche(&TFicheRepartitionParProfesseur::LancerSimulation));
  WinCommandesMenus::DefinirOperation("FicAffRepartitionParProfesseur.AffecterProfesseursProposes",
                                      surFiche(&TFicheRepartitionParProfesseur::ValiderAffectation));
  // ChoisirProfesseur takes an argument, so it does not fit surFiche and gets its own function:
  // false for the wished teacher, true for the proposed one below.
  WinCommandesMenus::DefinirOperation("TFicheRepartitionParProfesseur.ModifierProfesseurSouhaite",
                                      [](std::int32_t) {
                                        if (TFicheRepartitionParProfesseur* f = FicheRepartitionParProfesseur)
                                          f->ChoisirProfesseur(false);
                                      });
  WinCommandesMenus::DefinirOperation("TFicheRepartitionParProfesseur.ModifierProfesseurPropose",
                                      [](std::int32_t) {
                                        if (TFicheRepartitionParProfesseur* f = FicheRepartitionParProfesseur)
                                          f->ChoisirProfesseur(true);
                                      });
  WinCommandesMenus::DefinirOperation("FicAffRepartitionParProfesseur.RegrouperPourUnProfesseur",
                                      surFiche(&TFicheRepartitionParProfesseur::RegrouperPourUnProfesseur));
  WinCommandesMenus::DefinirOperation("FicAffRepartitionParProfesseur.RepartirSurPlusieursProfesseurs",
                                      surFiche(&TFicheRepartitionParProfesseur::RepartirSurPlusieursProfesseurs));
  WinCommandesMenus::DefinirOperation("FicAffRepartitionParProfesseur.EnleverDuRegroupement",
                                      surFiche(&TFicheRepartitionParProfesseur::EnleverDuRegroupement));
  WinCommandesMenus::DefinirOperation("TFicheRepartitionParProfesseur.AffecterDiscipline",
                                      surFiche(&TFicheRepartitionParProfesseur::AffecterDisciplineServices));
  WinCommandesMenus::DefinirOperation("TFicheRepartitionParProfesseur.VerrouillerProfesseurs",
                                      surFiche(&TFicheRepartitionParProfesseur::VerrouillerSelection));
  WinCommandesMenus::DefinirOperation("FicAffRepartitionParProfesseur.ReporterProfesseursDesCours",
                                      [](std::int32_t) {
                                        if (VclDialogue::AfficherMessage(
                                                true, Traduire("FicAffRepartitionParProfesseurConfirmerTransfert"), "",
                                                gmConfirmation,
                                                BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
                                          return;
                                        // The change is made in the base whether or not the window
                                        // exists, and the window serves just to show it. Any
                                        // answer other than Yes has already returned, so nothing
                                        // is written without consent.
                                        AR::FixerProfsInitiaux();
                                        if (TFicheRepartitionParProfesseur* f = FicheRepartitionParProfesseur)
                                          f->Reconstruire(true);
                                      });
  WinCommandesMenus::DefinirOperation("FicAffRepartitionParProfesseur.SupprimerProfesseursSouhaites",
                                      [](std::int32_t) {
                                        if (VclDialogue::AfficherMessage(
                                                true, Traduire("FicAffRepartitionParProfesseurConfirmerAnnulation"), "",
                                                gmConfirmation,
                                                BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
                                          return;
                                        // This concerns the wished teachers of the whole
                                        // distribution and not those of the selected services,
                                        // which is why it is confirmed first. The grid, if there
                                        // is one, is refilled to show them gone.
                                        AR::EffacerProfsInitiaux();
                                        if (TFicheRepartitionParProfesseur* f = FicheRepartitionParProfesseur)
                                          f->Reconstruire(true);
                                      });
}

}  // namespace FicAffRepartitionParProfesseur
}  // namespace zem
