/*
 * Displays the teachers' contributed and assigned hours by discipline, with a strip of totals
 * below and the selected teacher's services at the right. Entrer brings the distribution up to
 * date and Actualiser loads it into lignes_; the painters then read just lignes_ and services_, by
 * row number. Selecting a line reloads services_ and shows or hides the right-hand part. The
 * layout is worked out in one place, the pre-resize handler, which is also called directly
 * whenever rows or visibility change. Columns are known by their number as a name, and the layout
 * and the totals strip rely on those names.
 */
#include "features/services/affichages/FicAffRepartitionParDiscipline.h"

#include <QFont>

#include <algorithm>
#include <array>
#include <string>

#include "app/noyau/WinArborescenceZEM.h"
#include "model/repartition/WinServiceRepartitionConstruction.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinProfesseur.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/controls/vclliste.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinListeSimple.h"
#include "ui/skin/XeSkinPanel.h"

namespace zem {

namespace {

namespace W = WinAffRepartitionParDiscipline;
using Traduction::Traduire;

const Traduction::TTexte TextesFicAffRepartitionParDiscipline[] = {
    {"FicAffRepartitionParDisciplineDiscipline", "Discipline"},
    {"FicAffRepartitionParDisciplineEnseignantPropose", "Enseignant"},
    {"FicAffRepartitionParDisciplineApport", "Apport"},
    {"FicAffRepartitionParDisciplineHeuresAffectees", "Heures affectées"},
    {"FicAffRepartitionParDisciplineDisc", "Disc."},
    {"FicAffRepartitionParDisciplineHorsDisc", "Hors disc."},
    {"FicAffRepartitionParDisciplineInutilisee", "Non utilisé"},
    {"FicAffRepartitionParDisciplineHeuresSup", "Heures sup."},
    {"FicAffRepartitionParDisciplineEcart", "Écart"},
    {"FicAffRepartitionParDisciplineMatiere", "Matière"},
    {"FicAffRepartitionParDisciplineClasse", "Classes"},
    {"FicAffRepartitionParDisciplineDuree", "Durée"},
    {"FicAffRepartitionParDisciplineServicesDe", "services"},
    {"FicAffRepartitionParDisciplineTotalNonAffecte", "Total non affecté"},
    {"FicAffRepartitionPardisciplineTotaux", "Totaux"},
    {"FicAffRepartitionParDisciplineHintDiscipline", "La discipline"},
    {"FicAffRepartitionParDisciplineHintPR", "L'enseignant de la discipline"},
    {"FicAffRepartitionParDisciplineHintApport",
     "Le temps que l'enseignant apporte : son service moins ses heures AHE"},
    {"FicAffRepartitionParDisciplineHintHeuresDiscipline",
     "Les heures affectées à l'enseignant dans sa discipline"},
    {"FicAffRepartitionParDisciplineHintHeuresHorsDiscipline",
     "Les heures affectées à l'enseignant hors de sa discipline ; sur la ligne de la discipline, "
     "avec les heures non affectées"},
    {"FicAffRepartitionParDisciplineHintInutilise", "La part de l'apport qui n'est pas affectée"},
    {"FicAffRepartitionParDisciplineHintHS", "Les heures affectées au-delà de l'apport"},
    {"FicAffRepartitionParDisciplineHintEcartHeures",
     "Le temps non utilisé moins les heures supplémentaires de la discipline"},
    {"FicAffRepartitionParDisciplineHintDisciplineService", "La discipline du service"},
    {"FicAffRepartitionParDisciplineHintMatiereService", "La matière du service"},
    {"FicAffRepartitionParDisciplineHintClasseService", "Les classes du service"},
    {"FicAffRepartitionParDisciplineHintDureeService", "La durée hebdomadaire du service"},
};

// Serves both as the text margin inside cells and as the gap in pixels around the lists.
constexpr int Marge = 5;
// Widths by display size (1 to 7).
constexpr std::array<int, 7> LargeursA = {30, 40, 60, 90, 100, 118, 150};
// For the teacher column. The layout never goes below 150, so sizes 1 to 4 (50 to 110 here) give
// the same width and only sizes 5 to 7 widen it.
constexpr std::array<int, 7> LargeursB = {50, 70, 81, 110, 160, 180, 220};
// For the six columns of figures, with a floor of 60 in the layout: sizes 1 to 4 all give 60, size
// 5 gives 67.
constexpr std::array<int, 7> LargeursC = {35, 40, 53, 58, 67, 76, 85};
// For the duration column of the services.
constexpr std::array<int, 7> LargeursD = {35, 40, 48, 48, 52, 56, 60};

int Largeur(const std::array<int, 7>& table, std::int32_t taille) {
  // A size outside the range takes the nearest end: 0 reads the first entry, 9 the seventh.
  return table[static_cast<std::size_t>(std::clamp(taille, 1, 7) - 1)];
}

// The background of a cell: the selection's colour on a selected cell, else
// by kind (0 the totals, 1 a discipline, 2 and 5 a teacher or service, 3 the
// total of the services, 4 their subtotals).
void Fond(TZemCustomList& l, TListZemDrawState etat, int genre) {
  // The brush is left as found on a selected cell. This function chooses a colour and paints
  // nothing itself; the drawing that follows uses it.
  if (etat.Contient(gdSelected)) return;
  // Taken from the list being painted, so the three lists follow their own skin without any colour
  // fixed here.
  const TJeuxCouleurs jeu = TXeSkinListe::JeuxCouleursDeListe(&l);
  switch (genre) {
    case 0: l.Canvas().CouleurPinceau = CouleurDuJeu(jeu, 6); break;
    case 1:
    case 4: l.Canvas().CouleurPinceau = CouleurDuJeu(jeu, 2); break;
    case 3: l.Canvas().CouleurPinceau = CouleurDuJeu(jeu, 4); break;
    default: l.Canvas().CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l); break;
  }
}

// Sets both attributes on each call, so Gras(l, false) also removes the italics a previous cell
// may have left on the shared canvas.
void Gras(TZemCustomList& l, bool gras, bool italique = false) {
  QFont f = l.Canvas().Police;
  f.setBold(gras);
  f.setItalic(italique);
  l.Canvas().Police = f;
}

void Texte(TZemCustomList& l, const QRect& r, const std::string& texte, bool aDroite) {
  l.Canvas().EcrireTexteCellule(r, Marge, 1, texte, (aDroite ? DT_RIGHT : DT_LEFT) | DT_VCENTER);
}

// A title: bold, black, centred over the rectangle given.
void Titre(TZemCustomList& l, const QRect& r, const std::string& texte) {
  Gras(l, true);
  l.Canvas().CouleurPolice = clBlack;
  l.Canvas().EcrireTexteCellule(r, 2, 1, texte, DT_CENTER | DT_VCENTER | DT_WORDBREAK);
}

}  // namespace

TFicheRepartitionParDiscipline::TFicheRepartitionParDiscipline(QWidget* parent)
    : TFormAffichageZEM(parent) {
  setWindowTitle(VersQString(Traduire("WinArborescenceZEMRepartitionDiscipline")));
  PanelRepartitionParDiscipline = new TXeSkinPanel(this);
  PanelRepartitionParDiscipline->setObjectName(QStringLiteral("PanelRepartitionParDiscipline"));
  DefinirPanneauPrincipal(PanelRepartitionParDiscipline);
  TitreDiscipline = new TXeSkinPanelTitre(PanelRepartitionParDiscipline);
  TitreDiscipline->setObjectName(QStringLiteral("TitreDiscipline"));
  TitreDiscipline->SetBoutonFermer(false);
  ListeInfosDiscipline = new TXeSkinListe(PanelRepartitionParDiscipline);
  ListeInfosDiscipline->setObjectName(QStringLiteral("ListeInfosDiscipline"));
  // Two title rows here, because the captions declared in DeclarerColonnes are drawn over rows 0
  // and 1.
  XeSkinListeSimple::Preparer(*ListeInfosDiscipline, 16, 2, false);
  // One line chosen at a time.
  {
    TZemOptions options = ListeInfosDiscipline->GetZemOptions();
    options.Exclure(SansSelection);
    ListeInfosDiscipline->SetZemOptions(options);
  }
  ListeCumul = new TXeSkinListe(PanelRepartitionParDiscipline);
  ListeCumul->setObjectName(QStringLiteral("ListeCumul"));
  // No title row: rows 0 and 1 of this list are the two lines of totals themselves, and its
  // painter tests the row number directly.
  XeSkinListeSimple::Preparer(*ListeCumul, 16, 0, false);
  {
    TZemOptions options = ListeCumul->GetZemOptions();
    options.Inclure(SansSelection);
    ListeCumul->SetZemOptions(options);
  }
  // It always has two rows and the layout gives it the height they need.
  ListeCumul->SetScrollBars(TScrollStyle::ssNone);
  PanelTitreService = new TXeSkinPanelTitre(PanelRepartitionParDiscipline);
  PanelTitreService->setObjectName(QStringLiteral("PanelTitreService"));
  PanelTitreService->SetBoutonFermer(false);
  ListeServices = new TXeSkinListe(PanelRepartitionParDiscipline);
  ListeServices->setObjectName(QStringLiteral("ListeServices"));
  XeSkinListeSimple::Preparer(*ListeServices, 16, 1, false);
  // Stays hidden until a line with a teacher is selected.
  ListeServices->setVisible(false);
  PanelTitreService->setVisible(false);
  // Comes after the three lists exist and before the handlers are set, since the layout sets
  // column widths by name and the selection handler uses the lists.
  DeclarerColonnes();
  ListeInfosDiscipline->SurSelection = [this](TZemCustomList&) {
    ListeInfosDisciplineSurSelection();
  };
  PanelRepartitionParDiscipline->OnPreResize = [this](TZemCustomPanel&) {
    PanelRepartitionParDisciplinePreResize();
  };
  // Shown by the main window when the display is entered.
  PanelRepartitionParDiscipline->setVisible(false);
  RemplacerInstance(FicAffRepartitionParDiscipline::FicheRepartitionParDiscipline);
}

TFicheRepartitionParDiscipline::~TFicheRepartitionParDiscipline() {
  // The pointer is cleared only if it still designates this form; otherwise a form destroyed after
  // its replacement was made would wipe out the new one's address.
  if (FicAffRepartitionParDiscipline::FicheRepartitionParDiscipline == this)
    FicAffRepartitionParDiscipline::FicheRepartitionParDiscipline = nullptr;
}

// Turns a grid row into its line: with two title rows, row 2 is index 0 and rows 0 and 1 give
// null. The pointer goes into lignes_, so it must not be kept beyond the next Actualiser or
// Sortir.
const W::TLigneDiscipline* TFicheRepartitionParDiscipline::LigneDe(const TZemCustomList& l,
                                                                   int ligne) const {
  const int i = ligne - l.FixedRows();
  if (i < 0 || i >= static_cast<int>(lignes_.Lignes.size())) return nullptr;
  return &lignes_.Lignes[static_cast<std::size_t>(i)];
}

void TFicheRepartitionParDiscipline::DeclarerColonnes() {
  // The list of the disciplines: titles over both title rows, except the
  // assigned hours, whose caption spans columns 4 and 5.
  const auto titre = [](const char* cle) {
    return [cle](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
      if (ligne == 0) {
        QRect deux = r;
        // The caption is drawn once, from row 0, over the height of both rows. Nothing is drawn
        // for row 1, which would otherwise cover its lower half.
        deux.setBottom(r.bottom() + l.GetRowHeights(1));
        Titre(l, deux, Traduire(cle));
      }
    };
  };
  // Both cells draw the shared caption over the same double width, each showing its own part, so
  // it looks centred whichever is repainted alone. With widths of 60 and column 4 at 100 to 159,
  // cell 4 extends right to 219 and cell 5, at 160, extends left to 100, grid lines aside.
  const auto titreAffectees = [this](const char* cle, bool premiere) {
    return [this, cle, premiere](TZemCustomList& l, int, int ligne, TListZemDrawState,
                                 const QRect& r) {
      if (ligne == 0) {
        QRect large = r;
        if (premiere)
          large.setRight(r.right() + ListeInfosDiscipline->LargeurColonneParNom("5"));
        else
          large.setLeft(r.left() - ListeInfosDiscipline->LargeurColonneParNom("4"));
        Titre(l, large, Traduire("FicAffRepartitionParDisciplineHeuresAffectees"));
      } else {
        Titre(l, r, Traduire(cle));
      }
    };
  };
  using FTexte = std::string (*)(const W::TLigneDiscipline&);
  // Makes the painter of one column, numbered from 1. The function gives the text of columns 3 to
  // 8; columns 1 and 2 pass null because they are handled by name here.
  const auto cellule = [this](int colonne, FTexte texte) {
    return [this, colonne, texte](TZemCustomList& l, int, int ligne, TListZemDrawState etat,
                                  const QRect& r) {
      const W::TLigneDiscipline* x = LigneDe(l, ligne);
      if (!x) return;
      // The line of hours without a teacher fills just two columns: an italic label in the
      // teacher's and the hours in column 5. It returns before the usual cases, which expect a
      // discipline or a teacher.
      if (x->SansProfesseur) {
        Fond(l, etat, 2);
        if (colonne == 2) {
          Gras(l, false, true);
          // A selected cell keeps its own text colour, so the label stays readable on the
          // selection's background.
          if (!etat.Contient(gdSelected)) l.Canvas().CouleurPolice = clBlack;
          Texte(l, r, W::TexteEnseignant(*x, Taille().IndiceLargeur <= 1), false);
        } else {
          Texte(l, r, colonne == 5 ? W::TexteHeuresHorsDiscipline(*x) : "", true);
        }
        return;
      }
      const bool discipline = x->EstLigneDiscipline();
      Fond(l, etat, discipline ? 1 : 2);
      // Discipline lines are bold, except for the last column of a selected line, which goes back
      // to normal weight.
      Gras(l, discipline && (colonne != 8 || !etat.Contient(gdSelected)));
      if (colonne == 1) {
        // The discipline is named on its own line only; the teachers' lines below leave the column
        // empty, as the discipline's line leaves the teacher column empty.
        if (!discipline) return Texte(l, r, "", false);
        TDiscipline d{};
        WinDiscipline::Unite().CopierArticle(x->Discipline, &d);
        l.Canvas().CouleurPinceau = l.Canvas().CouleurPinceau;
        l.Canvas().RemplirRect(r);
        return l.Canvas().EcrireTexteAvecComplement(d.Nom.str(), d.Libelle.str(), r, Marge, 1);
      }
      if (colonne == 2) return Texte(l, r, discipline ? "" : W::TexteEnseignant(*x, false), false);
      Texte(l, r, texte ? texte(*x) : "", true);
    };
  };
  struct TColonne {
    const char* nom;
    int largeur;
    const char* bulle;
    TProcDessinColonne titre;
    FTexte texte;
  };
  // The names must run from 1 in the order of the table: the painter receives the index plus one
  // as its column number, while the layout and the joint title look columns up by name. The cast
  // on the last entry picks the overload of TexteEcart that takes a line; the totals call the one
  // taking two durations.
  const TColonne colonnes[] = {
      {"1", 160, "FicAffRepartitionParDisciplineHintDiscipline",
       titre("FicAffRepartitionParDisciplineDiscipline"), nullptr},
      {"2", 150, "FicAffRepartitionParDisciplineHintPR",
       titre("FicAffRepartitionParDisciplineEnseignantPropose"), nullptr},
      {"3", 60, "FicAffRepartitionParDisciplineHintApport",
       titre("FicAffRepartitionParDisciplineApport"), &W::TexteApport},
      {"4", 60, "FicAffRepartitionParDisciplineHintHeuresDiscipline",
       titreAffectees("FicAffRepartitionParDisciplineDisc", true), &W::TexteHeuresDiscipline},
      {"5", 60, "FicAffRepartitionParDisciplineHintHeuresHorsDiscipline",
       titreAffectees("FicAffRepartitionParDisciplineHorsDisc", false),
       &W::TexteHeuresHorsDiscipline},
      {"6", 60, "FicAffRepartitionParDisciplineHintInutilise",
       titre("FicAffRepartitionParDisciplineInutilisee"), &W::TexteInutilise},
      {"7", 60, "FicAffRepartitionParDisciplineHintHS",
       titre("FicAffRepartitionParDisciplineHeuresSup"), &W::TexteHeuresSup},
      {"8", 60, "FicAffRepartitionParDisciplineHintEcartHeures",
       titre("FicAffRepartitionParDisciplineEcart"),
       static_cast<FTexte>(&W::TexteEcart)},
  };
  for (std::size_t i = 0; i < std::size(colonnes); ++i) {
    const TColonne& c = colonnes[i];
    ListeInfosDiscipline->AjouterColonne(c.nom, c.largeur, c.titre, nullptr,
                                         cellule(static_cast<int>(i) + 1, c.texte), nullptr,
                                         Traduire(c.bulle));
  }
  // The totals: two rows under columns 2 to 8.
  for (int c = 1; c <= 7; ++c)
    ListeCumul->AjouterColonne(
        std::to_string(c), 60, nullptr, nullptr,
        [this, c](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          // An empty state is passed so that the totals' background is applied whatever state the
          // list gives the cell.
          Fond(l, {}, 0);
          Gras(l, true);
          l.Canvas().CouleurPolice = clWhite;
          // Read again at each painting, so after lignes_ is reloaded an Invalider is enough to
          // show the new totals.
          const W::TTotaux& t = lignes_.Totaux;
          std::string texte;
          // The first column holds the captions and is centred; the figures are aligned right,
          // like those of the list above.
          bool centre = c == 1;
          if (ligne == 0) {
            if (c == 1) texte = Traduire("FicAffRepartitionParDisciplineTotalNonAffecte");
            // Column c lies under column c + 1 of the list, so 4 puts the unassigned hours beneath
            // the hours outside the discipline, where the line without a teacher shows them too.
            if (c == 4) texte = W::TexteDuree(t.NonAffectees);
          } else {
            switch (c) {
              case 1: texte = Traduire("FicAffRepartitionPardisciplineTotaux"); break;
              case 2: texte = W::TexteDuree(t.Apport); break;
              case 3: texte = W::TexteDuree(t.Discipline); break;
              case 4: texte = W::TexteDuree(t.HorsDiscipline); break;
              // Unused time and overtime are written only when positive; a zero leaves the cell
              // empty.
              case 5: texte = t.Inutilisees > 0 ? W::TexteDuree(t.Inutilisees) : ""; break;
              case 6: texte = t.HeuresSup > 0 ? W::TexteDuree(t.HeuresSup) : ""; break;
              default: texte = W::TexteEcart(t.Inutilisees, t.HeuresSup); break;
            }
          }
          l.Canvas().EcrireTexteCellule(r, Marge, 1, texte,
                                        (centre ? DT_CENTER : DT_RIGHT) | DT_VCENTER);
        },
        nullptr, "");
  // The services of the teacher selected.
  const char* titres[] = {"FicAffRepartitionParDisciplineDiscipline",
                          "FicAffRepartitionParDisciplineMatiere",
                          "FicAffRepartitionParDisciplineClasse",
                          "FicAffRepartitionParDisciplineDuree"};
  const char* bulles[] = {"FicAffRepartitionParDisciplineHintDisciplineService",
                          "FicAffRepartitionParDisciplineHintMatiereService",
                          "FicAffRepartitionParDisciplineHintClasseService",
                          "FicAffRepartitionParDisciplineHintDureeService"};
  // Starting widths only: the layout replaces all four.
  const int largeurs[] = {160, 150, 100, 60};
  for (int c = 1; c <= 4; ++c) {
    // Copied out of the local array, which is gone when the titles are painted; the literal it
    // points to remains.
    const char* cle = titres[c - 1];
    ListeServices->AjouterColonne(
        std::to_string(c), largeurs[c - 1],
        [cle](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          if (ligne == 0) Titre(l, r, Traduire(cle));
        },
        nullptr,
        [this, c](TZemCustomList& l, int, int ligne, TListZemDrawState etat, const QRect& r) {
          const int i = ligne - l.FixedRows();
          // The list may still have rows when services_ is empty, because the line change and
          // Sortir clear the vector without resetting the row count. This test makes such rows
          // draw nothing.
          if (i < 0 || i >= static_cast<int>(services_.size())) return;
          const W::TLigneService& s = services_[static_cast<std::size_t>(i)];
          // A row with a service number is a real service; without one it is the general total or
          // a subtotal, each with its own background and in bold.
          const int genre = s.Service != 0 ? 5 : (s.EstTotal() ? 3 : 4);
          if (c != 3 || !etat.Contient(gdSelected)) Fond(l, etat, genre);
          Gras(l, s.Service == 0);
          std::string texte;
          switch (c) {
            // Discipline and subject are written on the total rows and the classes on the service
            // rows, so a service is read under the names of its group. A service without classes
            // shows a question mark.
            case 1: texte = s.Service ? "" : s.NomDiscipline; break;
            case 2: texte = s.Service ? "" : s.LibelleMatiere; break;
            case 3: texte = s.Service ? (s.Classes.empty() ? "?" : s.Classes) : ""; break;
            default:
              // The duration is converted to minutes first, whereas the totals of the other list
              // are handed to TexteDuree directly: the two sources do not use the same unit.
              texte = W::TexteDuree(TCustomTime::CentiemesEnMinutes(s.Duree));
              break;
          }
          Texte(l, r, texte, c == 4);
        },
        nullptr, Traduire(bulles[c - 1]));
  }
}

void TFicheRepartitionParDiscipline::Entrer() {
  TitreDiscipline->SetCaption(TitreAvecRessource("", 0, ""));
  // The distribution follows the courses before it is shown.
  WinServiceRepartition::MettreAJourRepartition();
  Actualiser(0);
}

// Releases the data while the form lives on. The lists keep their row counts, but the painters
// check their index against the emptied vectors; Entrer loads everything again.
void TFicheRepartitionParDiscipline::Sortir() {
  lignes_ = {};
  services_.clear();
}

// The argument is ignored: any change reloads all the lines. Pointers obtained earlier from
// LigneDe are invalid after the first statement.
void TFicheRepartitionParDiscipline::Actualiser(std::int32_t) {
  lignes_ = W::RemplirLignesDisciplines();
  // Read before the rows are reset. What is kept is a rank, not a teacher: if the reload changes
  // the order, the same rank may designate someone else.
  const int selection =
      ListeInfosDiscipline->NombreLignesSelectionnees() > 0 ? ListeInfosDiscipline->LigneSelectionnee(1) : 0;
  ListeInfosDiscipline->InitialiserLignes(static_cast<int>(lignes_.Lignes.size()));
  // A rank beyond the new end is not restored: rank 12 is dropped when 10 lines remain.
  if (selection >= 1 &&
      selection <= static_cast<int>(lignes_.Lignes.size())) {
    ListeInfosDiscipline->SelectionnerLigne(selection);
    ListeInfosDiscipline->RendreSelectionVisible();
  }
  // Called outright so that the services match the reloaded lines even when no selection could be
  // restored, or when selecting the same rank raises no event.
  ListeInfosDisciplineSurSelection();
  ListeCumul->InitialiserLignes(2);
  ListeInfosDiscipline->Invalider();
  ListeCumul->Invalider();
  // Comes last, as the height left for the main list depends on that of the totals.
  PanelRepartitionParDisciplinePreResize();
}

void TFicheRepartitionParDiscipline::ListeInfosDisciplineSurSelection() {
  const W::TLigneDiscipline* x = nullptr;
  // LigneDe expects a grid row, title rows included, so the rank is converted: with two title
  // rows, rank 1 becomes 1 - 1 + 2 = 2, which LigneDe brings back to index 0. Without a selection
  // x stays null and the services are hidden.
  if (ListeInfosDiscipline->NombreLignesSelectionnees() > 0)
    // The selection holds ranks of the data lines, from 1.
    x = LigneDe(*ListeInfosDiscipline->ListeInterne(),
                ListeInfosDiscipline->LigneSelectionnee(1) - 1 + ListeInfosDiscipline->GetFixedRows());
  // Lines that carry no teacher number, such as a discipline's, take the other branch, which
  // empties and hides the services.
  if (x && x->Professeur != 0) {
    // The former selection belongs to another teacher's rows, so it is removed before these are
    // replaced.
    ListeServices->ViderSelection();
    services_ = W::RemplirLignesServices(x->Professeur);
    ListeServices->InitialiserLignes(static_cast<int>(services_.size()));
    std::string titre = WinProfesseur::Unite().Valeur(x->Professeur, &TProfesseur::Nom);
    titre += " - ";
    titre += Traduire("FicAffRepartitionParDisciplineServicesDe");
    PanelTitreService->SetCaption(titre);
    ListeServices->setVisible(true);
    PanelTitreService->setVisible(true);
    ListeServices->Invalider();
    // Places the part that has just been made visible.
    PanelRepartitionParDisciplinePreResize();
  } else {
    services_.clear();
    ListeServices->setVisible(false);
    PanelTitreService->setVisible(false);
  }
}

// Places everything from the display size and the panel's rectangle. The order matters: the list's
// column widths give its total width, the totals strip copies those widths, its height decides
// what is left for the list, and the services take the remaining width.
void TFicheRepartitionParDiscipline::PanelRepartitionParDisciplinePreResize() {
  const std::int32_t taille = Taille().IndiceLargeur;
  // The multiplication comes first, as these are integers: size 6 gives 118 * 160 / 150 = 125. The
  // floor of 120 applied below decides for sizes 1 to 5, where size 5 gives just 106.
  const int a = Largeur(LargeursA, taille) * 160 / 150, b = Largeur(LargeursB, taille),
            c = Largeur(LargeursC, taille), d = Largeur(LargeursD, taille);
  // The two rows must exist before HauteurNecessaire is asked for the strip's height.
  ListeCumul->InitialiserLignes(2);
  ListeInfosDiscipline->SetLargeurColonneParNom("1", std::max(a, 120));
  ListeInfosDiscipline->SetLargeurColonneParNom("2", std::max(b, 150));
  for (const char* n : {"3", "4", "5", "6", "7", "8"})
    ListeInfosDiscipline->SetLargeurColonneParNom(n, std::max(c, 60));
  const int hauteurTitre = 22;
  // Valid only once the eight widths above are set.
  const int largeurListe = ListeInfosDiscipline->LargeurNecessaire();
  const QRect panneau = PanelRepartitionParDiscipline->rect();
  TitreDiscipline->setGeometry(Marge, 0, largeurListe, hauteurTitre);
  // Under columns 2 to 8 of the list, of their widths.
  for (int i = 1; i <= 7; ++i)
    ListeCumul->SetLargeurColonneParNom(
        std::to_string(i), ListeInfosDiscipline->LargeurColonneParNom(std::to_string(i + 1)));
  const int hauteurCumul = ListeCumul->HauteurNecessaire();
  // The title, the gap, the totals and 2 pixels are taken off: a panel 600 high with totals of 34
  // leaves 600 - 22 - 6 - 34 - 2 = 536. The floor of 40 avoids a null or negative height in a very
  // low panel.
  const int hauteurListe = std::max(panneau.height() - hauteurTitre - 6 - hauteurCumul - 2, 40);
  ListeInfosDiscipline->setGeometry(Marge, hauteurTitre + 6, largeurListe, hauteurListe);
  const int premiere = ListeInfosDiscipline->LargeurColonneParNom("1");
  // Shifted by the first column and its line so that each total falls under its own column, and
  // shortened by the scroll bar, which this strip does not have.
  ListeCumul->setGeometry(Marge + premiere + 1, hauteurTitre + 6 + hauteurListe,
                          largeurListe - premiere - TXeSkinListe::LargeurAscenseurVertical(),
                          hauteurCumul);
  const int xs = Marge + largeurListe + Marge;
  // Never below 100, so in a narrow panel the services extend past the right edge rather than
  // collapse.
  const int ls = std::max(panneau.width() - xs - Marge, 100);
  PanelTitreService->setGeometry(xs, 0, ls, hauteurTitre);
  ListeServices->setGeometry(xs, hauteurTitre + 6, ls, std::max(panneau.height() - hauteurTitre - 6, 40));
  // The present table stops at 60, so the floor gives 60 at each size; larger entries would be
  // needed for the size to count.
  ListeServices->SetLargeurColonneParNom("4", std::max(d, 60));
  // Columns 1 to 3 share what is left.
  const int reste =
      std::max(ls - ListeServices->LargeurColonneParNom("4") - TXeSkinListe::LargeurAscenseurVertical() - 4,
               60);
  // Integer division: 200 gives 66 to each column and leaves 2 pixels unused, so the columns never
  // exceed the width available.
  for (const char* n : {"1", "2", "3"}) ListeServices->SetLargeurColonneParNom(n, reste / 3);
}

namespace FicAffRepartitionParDiscipline {

// Registers the texts and the way to make the form; the form itself is built only when the
// registered function is called.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicAffRepartitionParDiscipline);
  WinArborescenceZEM::EnregistrerFiche(
      "ZEM", "REPAR", "DISCIPLINE",
      {"TFicheRepartitionParDiscipline", [] { return new TFicheRepartitionParDiscipline; }});
}

}  // namespace FicAffRepartitionParDiscipline
}  // namespace zem
