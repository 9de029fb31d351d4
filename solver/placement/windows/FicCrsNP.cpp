/*
 * Shows the unplaced courses of one resource and lets the user place them, by a run limited to
 * those courses or by hand in a timetable grid. The same window serves as a modal dialog or
 * docked, where its main panel alone moves into a tab sheet. Definir picks the resource, and
 * Remplir rebuilds the list from the placement model, then refreshes buttons and layout. A run is
 * synchronous: the engine calls back into the window, which pumps messages so that the stop button
 * works. One static pointer and one docked flag record the window in use, so opening it either way
 * first discards the previous one.
 */
#include "solver/placement/windows/FicCrsNP.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>

#include <algorithm>
#include <iterator>
#include <optional>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "calendar/SemainesEvaluees.h"
#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinMatiere.h"
#include "solver/base/CalculDeLaBase.h"
#include "solver/base/ModeleDeLaBase.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "store/WinFichier.h"
#include "store/Xi.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Noyau.h"
#include "ui/grids/WinGrill.h"
#include "ui/grids/WinGrillEvaluation.h"
#include "ui/grids/WinGrillPlacementManuel.h"
#include "ui/grids/WinMulti.h"
#include "ui/grids/extraction/WinExtra.h"
#include "ui/lists/WinTri.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinGauge.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

// The unit's own helpers (named apart from those of the other windows built
// in the same batch).
namespace FicCrsNPPrive {
namespace {

const Traduction::TTexte TextesFicCrsNP[] = {
    {"FicCrsNPCoursNonPlaces", "Cours non placés"},
    {"FicCrsNPBtnCalculer", "&Tout placer"},
    {"FicCrsNPBtnManuel", "&Placement manuel du cours sélectionné"},
    {"FicCrsNPBtnArreter", "&Arrêter"},
    {"FicCrsNPBtnFermer", "&Fermer"},
    {"FicCrsNPDuree", "Durée"},
    {"FicCrsNPP", "P"},
    {"FicCrsNPF", "F"},
    {"FicCrsNPPL", "PL"},
    {"FicCrsNPProfesseurs", "Professeurs"},
    {"FicCrsNPMatieres", "Matières"},
    {"FicCrsNPClasses", "Classes"},
    {"FicCrsNPSalles", "Salles"},
    {"FicCrsNPDomaineCloture", "Le cours n'a aucune semaine où il puisse avoir lieu."},
    {"FicCrsNPCSommePlages", "La somme des plages libres de ses ressources"},
    {"FicCrsNPCInferieure", "est inférieure à la durée du cours."},
    {"FicCrsNPCAucunePlage", "Aucune plage libre commune à ses ressources"},
    {"FicCrsNPCAssezGrande", "n'est assez grande pour le cours."},
    {"FicCrsNPCTropCoursMemeMat", "Trop de cours de la même matière dans la journée."},
    {"FicCrsNPCTropCoursMemeMatHeures",
     "Trop d'heures de la même matière dans la journée."},
    {"FicCrsNPCInterclasse", "L'interclasse exigé entre deux cours ne peut être respecté."},
    {"FicCrsNPCPlagesLibres", "Les plages libres de ses ressources sont moins nombreuses"},
    {"FicCrsNPCLeNombre", "que le nombre de séances"},
    {"FicCrsNPCDuCours", "du cours."},
    {"FicCrsNPCDemiP", "La demi-pension ne laisserait plus de service libre"},
    {"FicCrsNPCDemiP2", "à l'une de ses classes."},
    {"FicCrsNPCCoursPlaceEmploi", "Aucune place de l'emploi du temps"},
    {"FicCrsNPCDuTemps", "ne convient au cours parmi les places"},
    {"FicCrsNPCExplorees", "explorées."},
};

using Traduction::Traduire;

// The keys of each failure reason's text, joined by blanks.
const std::vector<std::vector<const char*>> ClesRaisons = {
    {},
    {"FicCrsNPDomaineCloture"},
    {"FicCrsNPCSommePlages", "FicCrsNPCInferieure"},
    {"FicCrsNPCAucunePlage", "FicCrsNPCAssezGrande"},
    {"FicCrsNPCTropCoursMemeMat"},
    {"FicCrsNPCTropCoursMemeMatHeures"},
    {"FicCrsNPCInterclasse"},
    {"FicCrsNPCPlagesLibres", "FicCrsNPCLeNombre", "FicCrsNPCDuCours"},
    {"FicCrsNPCDemiP", "FicCrsNPCDemiP2"},
    {"FicCrsNPCCoursPlaceEmploi", "FicCrsNPCDuTemps", "FicCrsNPCExplorees"},
};

// The columns: name, width, title key, for the resources the genre of the
// links they show (-1 for the course's own fields), the course list's column
// that draws it, and whether its title is the window's own.
struct TColonneCrsNP {
  const char* Nom;
  int Largeur;
  const char* Cle;
  // The value -2 marks the subjects, which come from the course's Matiere field rather than from
  // its links. Being different from -1, it still gets left-aligned text and a share of the
  // resource columns' width when docked.
  int Genre;
  const char* ColonneCours;
  bool TitrePropre;
};
// The order matters: a row's texts are indexed by position in this table, TextesCours writes
// positions 0, 2, 3 and 5 directly and fills the link columns from position 4 on. The names "2"
// and "4" are also looked up, to hide the periods and to find the column with the failure hint.
constexpr TColonneCrsNP ColonnesCrsNP[] = {
    {"1", 45, "FicCrsNPDuree", -1, "ColCoursDuree", true},
    {"2", 60, "FicCrsNPP", -1, "ColCoursPeriodes", true},
    {"3", 20, "FicCrsNPF", -1, "ColCoursFrequence", true},
    {"4", 23, "FicCrsNPPL", -1, "ColCoursNbPlacesPossibles", true},
    {"5", 101, "FicCrsNPProfesseurs", GenreProfesseur, "ColCoursProf", false},
    {"6", 101, "FicCrsNPMatieres", -2, "ColCoursMatiere", false},
    {"7", 101, "FicCrsNPClasses", GenreClasse, "ColCoursClasse", false},
    {"8", 101, "FicCrsNPSalles", GenreSalle, "ColCoursSalle", false},
};

// A QPointer, so it falls back to null by itself when the window is destroyed. It does not own the
// window: the dialog lives on the stack of AfficherModal, the docked one on the heap.
QPointer<TFicheCrsNonPlaces>& FicheOuverte() {
  static QPointer<TFicheCrsNonPlaces> fiche;
  return fiche;
}
// Tells the docked window from the dialog. The layout, the event filter and the choice of a course
// test it together with Fiche() == this, so that a window that is not the registered one behaves
// as a floating window.
bool& EstIncorpore() {
  static bool incorpore = false;
  return incorpore;
}

// The texts of a course's row, column by column: its duration, no periods,
// its week choice, its failure mark, then the names of its teachers,
// subjects, classes and rooms (its children's too).
std::vector<std::string> TextesCours(const TModelePlacement& m, std::uint32_t c) {
  std::vector<std::string> t(std::size(ColonnesCrsNP));
  t[0] = WinDuree::DureeEnTexte(static_cast<std::uint32_t>(2 * m.Duree[c]), false);
  t[2] = std::to_string(m.ChoixSemaine[c]);
  t[3] = m.Etat[c] == EnEchec ? "!" : "";
  auto ajouter = [](std::string& texte, const std::string& nom) {
    if (nom.empty() || texte.find(nom) != std::string::npos) return;
    if (!texte.empty()) texte += ", ";
    texte += nom;
  };
  // Courses are matched by their CoursPere, so the names of children land in their father's row; c
  // itself contributes when it is its own father. The whole model is scanned for one row.
  for (std::uint32_t k = 1; k <= m.NombreCours(); ++k) {
    if (!m.EstCours(k) || m.CoursPere[k] != c) continue;
    if (m.Matiere[k] != 0)
      ajouter(t[5], WinMatiere::Unite().Valeur(m.Matiere[k], &TMatiere::Libelle));
    // A link to a part of a class is shown in the classes column, beside the links to whole
    // classes.
    for (const std::uint32_t l : m.LiensDuCours(k))
      for (std::size_t i = 4; i < t.size(); ++i)
        if (ColonnesCrsNP[i].Genre == m.LienGenre[l] ||
            (ColonnesCrsNP[i].Genre == GenreClasse && m.LienGenre[l] == GenrePartieDeClasse))
          ajouter(t[i], WinMulti::NomRessource(m.LienGenre[l], m.LienRessource[l]));
  }
  return t;
}

}  // namespace
}  // namespace FicCrsNPPrive

namespace N = FicCrsNPPrive;
using Traduction::Traduire;

// The controls are built under PanelPere, not directly under the client area, because docking
// moves that single panel to another parent. Remplir comes last: it touches the list, the gauge
// and the buttons, which must exist by then.
TFicheCrsNonPlaces::TFicheCrsNonPlaces(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheCrsNonPlaces"));
  SetCaption(Traduire("FicCrsNPCoursNonPlaces"));
  QWidget* c = Client();
  PanelPere = ControlesFiches::Panneau(c, "PanelPere");
  PanelTitreMultiSelection = ControlesFiches::Panneau(PanelPere, "PanelTitreMultiSelection");
  PanelTitreMultiSelection->setGeometry(0, 0, 520, 22);
  PanelTitre = ControlesFiches::Label(PanelTitreMultiSelection, "PanelTitre", "",
                                      QRect(4, 2, 510, 18));
  PanelTitreMultiSelection->hide();
  ListeCrsNP = new TXeSkinListe(PanelPere);
  ListeCrsNP->setObjectName(QStringLiteral("ListeCrsNP"));
  ListeCrsNP->SetXeSkinData(Habillage(1));
  // The drawing functions outlive this loop, so they capture copies of the column's values and its
  // index. Titles are translated here once, when the window is built.
  for (std::size_t colonne = 0; colonne < std::size(N::ColonnesCrsNP); ++colonne) {
    const N::TColonneCrsNP& k = N::ColonnesCrsNP[colonne];
    const std::string titre = Traduire(k.Cle);
    const int genre = k.Genre;
    const char* colonneCours = k.ColonneCours;
    const bool titrePropre = k.TitrePropre;
    ListeCrsNP->AjouterColonne(
        k.Nom, k.Largeur,
        [titre, colonneCours, titrePropre](TZemCustomList& l, int, int ligne, TListZemDrawState,
                                           const QRect& r) {
          // Columns whose title is not the window's own leave it to the course list's drawing hook
          // when one is set; otherwise the translated title is written in bold, and bold is
          // switched off again because the canvas is shared with the cells drawn next.
          if (!titrePropre && FicCrsNP::Services.DessinerTitreCours) {
            FicCrsNP::Services.DessinerTitreCours(l, colonneCours, ligne, r);
            return;
          }
          TCanevas& canevas = l.Canvas();
          canevas.Police.setBold(true);
          canevas.EcrireTexteCellule(r, 2, 1, titre, DT_CENTER | DT_VCENTER);
          canevas.Police.setBold(false);
        },
        nullptr,
        [this, genre, colonne, colonneCours](TZemCustomList& l, int, int ligne,
                                             TListZemDrawState etat, const QRect& r) {
          const int rang = ligne - l.FixedRows() + 1;
          if (rang < 1 || static_cast<std::size_t>(rang) > CoursListes.size()) return;
          const std::size_t i = static_cast<std::size_t>(rang - 1);
          // With the hook set, the cell is drawn from the course number; without it, from the
          // texts prepared by Remplir, which follow the same order as CoursListes.
          if (FicCrsNP::Services.DessinerCelluleCours) {
            FicCrsNP::Services.DessinerCelluleCours(l, colonneCours, CoursListes[i], etat, r);
            return;
          }
          if (i >= textes_.size()) return;
          l.Canvas().EcrireTexteCellule(r, 3, 1, textes_[i][colonne],
                                        genre == -1 ? DT_CENTER : DT_LEFT);
        },
        nullptr, "");
  }
  TZemCustomList& interne = *ListeCrsNP->ListeInterne();
  interne.SurAccederAuPremier = [](TZemCustomList&, TListCoord) { return true; };
  interne.SurAvancer = [](TZemCustomList&, TListCoord) { return true; };
  interne.SurAccederInfoFantome = [this](TZemCustomList&, int colonne, int ligne) {
    return InfoFantome(colonne, ligne);
  };
  interne.SurAccederCouleursFantome = [](TZemCustomList&, TColor& fond, TColor& forme) {
    fond = 0xFFFF;
    forme = 0;
  };
  ListeCrsNP->SurSelection = [this](TZemCustomList&) {
    ActiverBoutons();
    // Docked under a list, choosing a course is placing it by hand (where
    // the base may change), once the list is done with its click: the
    // displays brought up may dock the window elsewhere, or free it.
    if (!N::EstIncorpore() || FicCrsNP::Fiche() != this || !BtnManuel->isEnabled()) return;
    // The rank is 1-based, so 0 or a rank past the list means that there is no usable selection.
    const int rang = ListeCrsNP->LigneSelectionnee(1);
    if (rang < 1 || static_cast<std::size_t>(rang) > CoursListes.size()) return;
    const std::uint32_t cours = CoursListes[static_cast<std::size_t>(rang - 1)];
    // The call is queued on the application and captures plain values, not the window: it still
    // runs if the window has been freed meanwhile, and reads nothing from it. The course table is
    // tested again on arrival because the base may have changed between the click and the call.
    QMetaObject::invokeMethod(
        qApp,
        [genre = GenreRessource, numero = Ressource, cours] {
          if (WinCours::Unite().Handle() && WinCours::Unite().AllerA(cours))
            FicCrsNP::PlacerALaMain(genre, numero, cours);
        },
        Qt::QueuedConnection);
  };
  ListeCrsNP->SetScrollBars(TScrollStyle::ssVertical);
  ListeCrsNP->SetDefaultRowHeight(18);
  ListeCrsNP->SetRowCount(1);
  ListeCrsNP->SetFixedRows(1);
  TListOptions options = ListeCrsNP->GetOptions();
  for (TListOption o : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine})
    options.Inclure(o);
  ListeCrsNP->SetOptions(options);

  JaugeCalcul = new TXebsSkinGauge(PanelPere);
  JaugeCalcul->setObjectName(QStringLiteral("JaugeCalcul"));
  JaugeCalcul->SetMinValue(0);
  JaugeCalcul->SetMaxValue(100);
  auto bouton = [this](const char* nom, const char* cle, int resultat) {
    return ControlesFiches::Bouton(PanelPere, nom, Traduire(cle), resultat, QRect(0, 0, 110, 26));
  };
  // This button has no click handler here: it carries the modal result mrCancel. The three others
  // carry 0 and act through their handlers.
  BtnFermer = bouton("BtnFermer", "FicCrsNPBtnFermer", mrCancel);
  BtnArreter = bouton("BtnArreter", "FicCrsNPBtnArreter", 0);
  BtnCalculer = bouton("BtnCalculer", "FicCrsNPBtnCalculer", 0);
  BtnManuel = bouton("BtnManuel", "FicCrsNPBtnManuel", 0);
  connect(BtnArreter, &QPushButton::clicked, this, [this] { BtnArreterClick(); });
  connect(BtnCalculer, &QPushButton::clicked, this, [this] { BtnCalculerClick(); });
  connect(BtnManuel, &QPushButton::clicked, this, [this] { BtnManuelClick(); });
  Remplir();
}

TFicheCrsNonPlaces::~TFicheCrsNonPlaces() = default;

// The title strip takes 22 pixels above the list, so showing or hiding it requires a new layout.
void TFicheCrsNonPlaces::AfficherTitreMultiSelection(bool afficher) {
  PanelTitreMultiSelection->setVisible(afficher);
  AjusterHauteur();
}

void TFicheCrsNonPlaces::Definir(std::uint8_t genre, std::uint32_t numero) {
  GenreRessource = genre;
  Ressource = numero;
  const bool aucune = numero == 0 || genre >= NombreGenresRessource;
  SetCaption(Traduire("FicCrsNPCoursNonPlaces") +
             (aucune ? std::string(" ??") : " " + WinMulti::NomRessource(genre, numero)));
  Remplir();
}

// Works in two passes, marking the courses the resource concerns and then collecting the unplaced
// ones. The second pass goes up through the course numbers, so the result is sorted;
// BtnCalculerClick searches it by dichotomy and relies on that order.
std::vector<std::uint32_t> TFicheCrsNonPlaces::CoursNonPlaces(
    const TModelePlacement& m, const std::vector<std::uint8_t>& dansPeriode, std::uint8_t genre,
    std::uint32_t numero) {
  std::vector<std::uint8_t> concerne(m.Duree.size(), 0);
  // Links are numbered from 1. The test is an overlap of resources, not equality, and the mark
  // goes to the father, so a resource linked only to a child still brings in the father's row.
  for (std::uint32_t l = 1; l < m.LienCours.size(); ++l)
    if (m.RessourcesSeChevauchent(m.LienGenre[l], m.LienRessource[l], genre, numero))
      concerne[m.CoursPere[m.LienCours[l]]] = 1;
  std::vector<std::uint32_t> cours;
  // Children are not listed themselves. A dansPeriode vector shorter than the model is accepted:
  // courses beyond its end are treated as outside the period.
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
    if (m.EstCours(c) && concerne[c] != 0 && m.Parente[c] != CoursFils &&
        c < dansPeriode.size() && dansPeriode[c] != 0 &&
        (m.Etat[c] == EnEchec || m.Etat[c] == NonPlace))
      cours.push_back(c);
  return cours;
}

// CoursListes and textes_ are cleared and filled together, since the cell drawing uses one index
// for both. Without a resource or a course table, both stay empty and the rest of the method still
// brings the controls up to date.
void TFicheCrsNonPlaces::Remplir() {
  CoursListes.clear();
  textes_.clear();
  if (Ressource != 0 && GenreRessource < NombreGenresRessource && WinCours::Unite().Handle()) {
    // One model serves both the selection and the texts, so a row cannot mix two states of the
    // base. The period test comes from the course table instead, because DansDomaine is read
    // there.
    const TModelePlacement m = ModeleDeLaBase::ModelePartage();
    std::vector<std::uint8_t> dansPeriode(m.Duree.size(), 0);
    for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
      if (m.EstCours(c) && WinCours::Unite().Valeur(c, &TCours::DansDomaine)) dansPeriode[c] = 1;
    CoursListes = CoursNonPlaces(m, dansPeriode, GenreRessource, Ressource);
    for (const std::uint32_t c : CoursListes) textes_.push_back(N::TextesCours(m, c));
  }
  // The periods, where the base has calendars that give them.
  ListeCrsNP->AfficherColonneParNom(
      "2", WinCalendrier::Unite().Handle() && WinCalendrier::NombreDeCalendriers() > 0);
  // A dialog names its resource in its caption, so it does without the title strip; ModeModal must
  // therefore be set before this call.
  if (ModeModal) PanelTitreMultiSelection->hide();
  if (PanelTitreMultiSelection->isVisibleTo(this) && Ressource != 0)
    PanelTitre->setText(VersQString(WinMulti::NomRessource(GenreRessource, Ressource)));
  // Clears a result left by an earlier use. A caller that wants to close the dialog must set its
  // result after Remplir, as BtnCalculerClick does.
  SetModalResult(0);
  // The selection is emptied before the buttons are updated, so manual placement stays disabled
  // until the user selects a row again.
  ListeCrsNP->ViderSelection();
  ListeCrsNP->InitialiserLignes(static_cast<int>(CoursListes.size()), 0, 0);
  ListeCrsNP->Invalider();
  ActiverBoutons();
  AjusterHauteur();
  // Told last, once the list, the buttons and the layout agree with the new count.
  if (SurNombreCours) SurNombreCours(static_cast<std::int32_t>(CoursListes.size()));
}

// Does nothing during a run: messages are processed then, and a click in the list would otherwise
// enable the launch button and disable the stop button in the middle of it. A base opened for
// consultation allows neither kind of placement.
void TFicheCrsNonPlaces::ActiverBoutons() {
  if (enCalcul_) return;
  const bool consultation = WinFichier::EnConsultation();
  BtnArreter->setEnabled(false);
  BtnFermer->setEnabled(true);
  BtnCalculer->setEnabled(!consultation && !CoursListes.empty());
  BtnManuel->setEnabled(!consultation && ListeCrsNP->NombreLignesSelectionnees() == 1);
  JaugeCalcul->SetValue(0);
}

// Incorporer installs this filter on the tab sheet, whose resizing the window would not otherwise
// hear of. The event is passed on afterwards, so the sheet still handles it.
bool TFicheCrsNonPlaces::eventFilter(QObject* objet, QEvent* evenement) {
  if (evenement->type() == QEvent::Resize && N::EstIncorpore() && FicCrsNP::Fiche() == this &&
      objet == PanelPere->parentWidget())
    DisposerDansFeuille(static_cast<QResizeEvent*>(evenement)->size());
  return TXeSkinFormArrondie::eventFilter(objet, evenement);
}

// Places the buttons and the gauge from the bottom up and gives the list what remains. In a sheet
// 300 pixels high without a title, the buttons are at 272, the gauge at 252, and the list is 248
// high. In a very low sheet the positions stop at y and the list's height at 0, so no size becomes
// negative.
void TFicheCrsNonPlaces::DisposerDansFeuille(QSize taille) {
  const int largeur = std::max(taille.width(), 0);
  const int hauteur = std::max(taille.height(), 0);
  PanelPere->setGeometry(0, 0, largeur, hauteur);
  int y = 0;
  if (PanelTitreMultiSelection->isVisibleTo(PanelPere)) {
    PanelTitreMultiSelection->setGeometry(0, 0, largeur, 22);
    y = 22;
  }
  const int yBoutons = std::max(hauteur - 28, y);
  const int yJauge = std::max(yBoutons - 20, y);
  ListeCrsNP->setGeometry(0, y, largeur, std::max(yJauge - 4 - y, 0));
  JaugeCalcul->setGeometry(0, yJauge, largeur, 16);
  BtnCalculer->setGeometry(largeur - 110, yBoutons, 110, 26);
  BtnArreter->setGeometry(largeur - 224, yBoutons, 110, 26);
  // The resource columns share the width the list's frame and its other
  // columns leave, the last taking what the division leaves.
  std::vector<std::string> ressources;
  int largeurRessources = 0;
  // Hidden columns are left out, and the subjects column, with its genre -2, counts among the
  // resource columns.
  for (const N::TColonneCrsNP& k : N::ColonnesCrsNP)
    if (k.Genre != -1 && ListeCrsNP->ColonneAfficheeParNom(k.Nom)) {
      ressources.emplace_back(k.Nom);
      largeurRessources += ListeCrsNP->LargeurColonneParNom(k.Nom);
    }
  if (ressources.empty()) return;
  // What is left for the resource columns once the others and the frame are served. With 403
  // pixels for four columns, the first three get 100 and the last 103. Below 20 pixels a column no
  // longer shrinks, so in a narrow sheet the columns may exceed the width.
  const int reste = largeur - (ListeCrsNP->LargeurNecessaire() - largeurRessources);
  const int n = static_cast<int>(ressources.size());
  const int part = std::max(reste / n, 20);
  for (int i = 0; i < n; ++i)
    ListeCrsNP->SetLargeurColonneParNom(ressources[static_cast<std::size_t>(i)],
                                        i + 1 < n ? part : std::max(reste - part * (n - 1), 20));
}

// Lays the window out to fit its list, or hands over to DisposerDansFeuille when the panel sits in
// a tab sheet, where the sheet imposes the size.
void TFicheCrsNonPlaces::AjusterHauteur() {
  // Docked, the window follows its tab sheet.
  if (N::EstIncorpore() && FicCrsNP::Fiche() == this && PanelPere->parentWidget() &&
      PanelPere->parentWidget() != Client()) {
    DisposerDansFeuille(PanelPere->parentWidget()->size());
    return;
  }
  // The list's height follows the number of courses between 4 and 10 rows. With 18-pixel rows, ten
  // courses or more give 190 and two give 82.
  const int n = static_cast<int>(CoursListes.size());
  const int h = ListeCrsNP->GetDefaultRowHeight();
  int hauteurListe = 0;
  if (n >= 10)
    hauteurListe = h * 10 + 10;
  else if (n < 4)
    hauteurListe = h * 4 + 10;
  else
    hauteurListe = ListeCrsNP->HauteurNecessaire() + 10;
  // Guarantees room for the title row and four courses: with a title row of 18 pixels, the 82
  // above becomes 100.
  hauteurListe = std::max(hauteurListe, ListeCrsNP->GetRowHeights(0) + h * 4 + 10);
  // The minimum of 640 keeps the buttons apart: the manual button ends at 290 and the close button
  // starts at 640 - 338 = 302.
  const int largeur = std::max(ListeCrsNP->LargeurNecessaire(), 640);
  int y = 0;
  if (PanelTitreMultiSelection->isVisibleTo(PanelPere)) {
    PanelTitreMultiSelection->setGeometry(0, 0, largeur, 22);
    y = 22;
  }
  ListeCrsNP->setGeometry(0, y, largeur, hauteurListe);
  y += hauteurListe + 6;
  JaugeCalcul->setGeometry(0, y, largeur, 16);
  y += 22;
  BtnManuel->setGeometry(0, y, 290, 26);
  BtnCalculer->setGeometry(largeur - 110, y, 110, 26);
  BtnArreter->setGeometry(largeur - 224, y, 110, 26);
  BtnFermer->setGeometry(largeur - 338, y, 110, 26);
  PanelPere->setGeometry(8, 8, largeur, y + 28);
  // Adds a margin of 8 pixels on the left, right and top of the panel.
  if (!N::EstIncorpore() || FicCrsNP::Fiche() != this) SetClientSize(largeur + 16, y + 44);
}

// Gives the hint of a cell: the failure reason, for the column named "4" alone. The state is read
// from the course table, not from the prepared texts, so the call moves the table to that course.
// A course that has not failed, or has no recorded reason, gives an empty hint.
std::string TFicheCrsNonPlaces::InfoFantome(int colonne, int ligne) const {
  if (ListeCrsNP->NomColonneAffichee(colonne + 1) != "4") return {};
  const int rang = ligne - ListeCrsNP->GetFixedRows() + 1;
  if (rang < 1 || static_cast<std::size_t>(rang) > CoursListes.size()) return {};
  auto& u = WinCours::Unite();
  if (!u.AllerA(CoursListes[static_cast<std::size_t>(rang - 1)])) return {};
  const TCours& c = *u.Tampon();
  if (c.Etat != EnEchec || c.RaisonEchec == 0) return {};
  return FicCrsNP::TexteRaisonEchec(c.RaisonEchec);
}

void TFicheCrsNonPlaces::BtnCalculerClick() {
  // The run processes window messages, so a second call could arrive before the first has
  // returned; enCalcul_ refuses it.
  if (enCalcul_ || CoursListes.empty()) return;
  // Given back at the end of the run, or when preparing it fails.
  std::optional<WinArchivageEtSauvegarde::TSuspensionMinuteries> minuteries(std::in_place);
  enCalcul_ = true;
  // A stop asked during an earlier run must not end this one at its first check.
  arret_ = false;
  BtnCalculer->setEnabled(false);
  BtnFermer->setEnabled(false);
  BtnArreter->setEnabled(true);
  // The listed courses alone are extracted for the run; those extracted
  // before get their extraction back after it.
  auto& u = WinCours::Unite();
  CoursExtraitsAvant.clear();
  const std::uint32_t nombre = ModeleDeLaBase::ModelePartage().NombreCours();
  for (std::uint32_t c = 1; c <= nombre; ++c) {
    if (!u.AllerA(c) || u.Tampon()->Parente == WinCours::CoursFils) continue;
    // Depends on CoursListes being in ascending order, as CoursNonPlaces builds it.
    const bool liste = std::binary_search(CoursListes.begin(), CoursListes.end(), c);
    // The earlier state is noted before it is changed. An extracted course outside the list is
    // remembered, then taken out; a listed one already extracted is remembered and left as it is.
    if (u.Tampon()->EstExtrait) CoursExtraitsAvant.push_back(c);
    if (u.Tampon()->EstExtrait != liste) WinExtra::DefinirExtractionCours(liste);
  }
  // Shared by the normal end and the failure path, so that the extractions, the run flag and the
  // timers are restored in both cases before control leaves.
  auto terminer = [this, &u, &minuteries] {
    for (const std::uint32_t c : CoursExtraitsAvant)
      if (u.AllerA(c)) WinExtra::DefinirExtractionCours(true);
    enCalcul_ = false;
    minuteries.reset();
  };
  try {
    // The weeks are evaluated first because the run is built on their result. The window passes
    // itself as the host, which the engine questions and informs while Lancer is running.
    SemainesEvaluees::Calculer();
    TCalculDeLaBase calcul(SemainesEvaluees::DeLaBase(), *this);
    // No placed course outside the list is moved by the optimisation.
    calcul.Calcul().Options.OptimiserCoursPlaces = false;
    calcul.Lancer();
  } catch (...) {
    terminer();
    throw;
  }
  terminer();
  // The course list ordered by the courses' state follows what the run
  // placed.
  WinTri::TrierCoursSelonEtat();
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
  // The timetable beside the list shows the new places too.
  WinAffichage::ActualiserAffichage(false, 0, 0, 0);
  // Copies taken before Remplir, which clears both vectors.
  const std::vector<std::uint32_t> avant = CoursListes;
  const std::vector<std::vector<std::string>> textesAvant = textes_;
  Remplir();
  // Every listed course placed: a dialog closes.
  if (ModeModal && CoursListes.empty() && !avant.empty()) {
    // The refreshed list is empty, so the former rows are put back for the dialog's last moments
    // on screen. The result is set after Remplir, which would have reset it to 0.
    CoursListes = avant;
    textes_ = textesAvant;
    ListeCrsNP->InitialiserLignes(static_cast<int>(CoursListes.size()), 0, 0);
    SetModalResult(mrOk);
  }
}

// Only raises a flag: the run ends when the engine next asks InterruptionDemandee and acts on the
// answer. Disabling the button shows that the request was taken.
void TFicheCrsNonPlaces::BtnArreterClick() {
  arret_ = true;
  BtnArreter->setEnabled(false);
}

void TFicheCrsNonPlaces::BtnManuelClick() {
  if (ListeCrsNP->NombreLignesSelectionnees() < 1) return;
  const int rang = ListeCrsNP->LigneSelectionnee(1);
  if (rang < 1 || static_cast<std::size_t>(rang) > CoursListes.size()) return;
  const std::uint32_t cours = CoursListes[static_cast<std::size_t>(rang - 1)];
  WinCours::Unite().AllerA(cours);
  // A dialog closes first; the grid comes up once it has.
  if (ModeModal) {
    // AfficherModal reads this number after ShowModal returns, then starts the manual placement.
    // Docked or not modal, the call is made directly below.
    CoursAPlacer = cours;
    SetModalResult(mrCancel);
    return;
  }
  FicCrsNP::PlacerALaMain(GenreRessource, Ressource, cours);
}

// Messages are processed before the flag is read, so a click on the stop button that was waiting
// counts in this very call.
bool TFicheCrsNonPlaces::InterruptionDemandee() {
  Noyau::TraiterMessages();
  return arret_;
}

// The stop button is the user's answer already.
int TFicheCrsNonPlaces::Confirmer(const char*) { return arret_ ? ReponseOui : ReponseNon; }

// Shows the share of extracted courses already dealt with: 40 extracted and 10 left give 30 * 100
// / 40 = 75. Nothing extracted counts as 100, which also avoids dividing by zero. The 64-bit
// arithmetic keeps the difference signed and the product from overflowing.
void TFicheCrsNonPlaces::AfficherProgression(const TProgressionCalcul& p) {
  JaugeCalcul->SetValue(p.NbExtraits == 0
                            ? 100
                            : static_cast<std::int32_t>(
                                  (static_cast<std::int64_t>(p.NbExtraits) - p.NbResteAPlacer) *
                                  100 / p.NbExtraits));
  Noyau::TraiterMessages();
}

namespace FicCrsNP {

// The reason is an index into ClesRaisons. Reason 0 has no keys and gives an empty text, as does a
// number past the table; reason 2 joins its two keys' texts into one sentence.
std::string TexteRaisonEchec(std::uint8_t raison) {
  if (raison >= N::ClesRaisons.size()) return {};
  std::string texte;
  for (const char* cle : N::ClesRaisons[raison]) {
    if (!texte.empty()) texte += " ";
    texte += Traduire(cle);
  }
  return texte;
}

TFicheCrsNonPlaces* Fiche() { return N::FicheOuverte(); }

// The dialog is a local object: it is registered while shown and forgotten before it is destroyed.
// Manual placement waits until the modal loop is over, so that the grid is not brought up behind a
// dialog still blocking the program.
void AfficherModal(std::uint8_t genre, std::uint32_t numero) {
  Finaliser();
  TFicheCrsNonPlaces fiche(QApplication::activeWindow());
  N::FicheOuverte() = &fiche;
  // Must precede Definir, whose call to Remplir already depends on the mode.
  fiche.ModeModal = true;
  fiche.Definir(genre, numero);
  fiche.ShowModal();
  N::FicheOuverte() = nullptr;
  if (fiche.CoursAPlacer != 0) PlacerALaMain(genre, numero, fiche.CoursAPlacer);
}

// Used by the dialog, the docked list and the manual button alike. Course 0 means none and leaves
// everything unchanged.
void PlacerALaMain(std::uint8_t genre, std::uint32_t numero, std::uint32_t cours) {
  if (cours == 0) return;
  // The course alone in the program's selection and selected in the course
  // list, the resource the window lists the program's current one, and the
  // timetable grids of the list on display brought up.
  WinGrill::SelectionnerCoursDansListe({cours});
  // Without a valid resource, the program's current one is kept.
  if (numero != 0 && genre < NombreGenresRessource) {
    WinAffichage::GenreRessourceCourante = genre;
    WinAffichage::NumeroRessourceCourante = numero;
  }
  // Without an application object, the selection made above stands but no display is opened.
  TApplicationZem* application = TApplicationZem::Instance();
  if (!application) return;
  application->AfficherAffichage(
      "ZEM", WinGrill::OngletPlacementManuel(WinAffichage::GenreListeCourante()), 0, "ZEM");
  WinAffichage::ActualiserAffichage(false, 0, 0, 0);
  // There, in the grid the user works in, the course ready to be placed.
  TModeleGrilleZoom* grille = WinGrill::ServicesEvaluation.GrilleDeTravail
                                  ? WinGrill::ServicesEvaluation.GrilleDeTravail()
                                  : nullptr;
  // Without a work grid, the course simply stays selected in the list.
  if (grille) WinGrill::AmenerCours(*grille, cours);
}

// The window itself has no parent and is not shown: its panel alone goes into the sheet. The
// returned pointer stays under this unit's control, and Retirer or Finaliser destroys the window,
// so the caller must not delete it.
TFicheCrsNonPlaces* Incorporer(QWidget* feuille) {
  Finaliser();
  auto* fiche = new TFicheCrsNonPlaces();
  N::FicheOuverte() = fiche;
  N::EstIncorpore() = true;
  fiche->PanelPere->hide();
  fiche->BtnFermer->hide();
  // Hidden because selecting a course already starts manual placement here. Its enabled state
  // still matters: the selection handler tests it before placing.
  fiche->BtnManuel->hide();
  fiche->PanelPere->setParent(feuille);
  fiche->PanelPere->move(0, 0);
  fiche->PanelPere->show();
  if (feuille) {
    // From here on the panel follows the sheet's size; the call below sets the first layout,
    // without waiting for a resize.
    feuille->installEventFilter(fiche);
    fiche->DisposerDansFeuille(feuille->size());
  }
  return fiche;
}

// Undocks and discards the window; a dialog is left alone. The panel goes back under its window so
// that both are destroyed together instead of the panel staying in the sheet.
void Retirer() {
  TFicheCrsNonPlaces* fiche = N::FicheOuverte();
  if (!N::EstIncorpore() || fiche == nullptr) return;
  if (QWidget* feuille = fiche->PanelPere->parentWidget()) feuille->removeEventFilter(fiche);
  fiche->PanelPere->hide();
  fiche->PanelPere->setParent(fiche->Client());
  N::EstIncorpore() = false;
  // Destruction waits for the event loop, so this can be called from one of the window's own
  // handlers. The pointer is cleared at once, and Fiche() no longer returns the window.
  fiche->deleteLater();
  N::FicheOuverte() = nullptr;
}

// Must run before a window is built, since the constructor translates its captions from these
// texts. The two drawing hooks are optional: without them the window draws its cells and titles
// itself.
void Initialiser() {
  Crochets::Declarer("FicCrsNP::Services", "zem_solver_placement_ecrans", Services,
                     {
                         ZEM_CROCHET(TServices, DessinerCelluleCours, "FicListeCours"),
                         ZEM_CROCHET(TServices, DessinerTitreCours, "FicListeCours"),
                     });
  Traduction::AjouterTextes(N::TextesFicCrsNP);
  N::EstIncorpore() = false;
}

// Deletes a docked window immediately, after taking its panel back from the sheet: left there, the
// panel would keep callbacks to a destroyed window. A dialog is merely forgotten, because it
// belongs to the stack of AfficherModal and must not be deleted here.
void Finaliser() {
  QPointer<TFicheCrsNonPlaces>& fiche = N::FicheOuverte();
  if (fiche && N::EstIncorpore()) {
    fiche->PanelPere->setParent(fiche->Client());
    delete fiche.data();
  }
  fiche = nullptr;
  N::EstIncorpore() = false;
}

}  // namespace FicCrsNP
}  // namespace zem
