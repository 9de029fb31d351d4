/*
 * Prepares the printing of class councils in three layouts (a list, a date and president table,
 * convocations) and runs the options window that drives them. The options live in one shared
 * record, W::Options(), which the window's controls read and write and which is saved under three
 * consecutive print numbers. When the report is built, Preparer picks the layout; its function
 * computes all the rows in advance, returns their count or -1 when it refuses, and leaves
 * callbacks on the report. Those callbacks read a row, define the columns and draw the cells from
 * a job object they share. In the window, the controls must exist before MettreEnPage fills them
 * from the options.
 */
#include "print/lists/FicImpConseilsListeSessionEtConseil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

#include "framework/Format.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/councils/WinAffConseilDeClasse.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinSessionConseil.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/resources/WinProfesseur.h"
#include "print/framework/VclQrBande.h"
#include "print/framework/VclQrReport.h"
#include "print/lists/FicImpListeColonne.h"
#include "print/lists/WinImpListeColonneImpression.h"
#include "print/plannings/WinImpression.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/controls/graphpan.h"

namespace zem {

// Named, not anonymous: the unit is compiled with its neighbours in one batch.
namespace ImpressionConseils {

using Traduction::Traduire;
namespace W = WinImpConseilsListeSessionEtConseil;
namespace LC = WinImpListeColonneImpression;

// Pairs of a key and its French text. Initialiser registers them; elsewhere the code refers to the
// key and goes through Traduire.
const Traduction::TTexte TextesImpConseils[] = {
    {"FicImpConseilsListeSessionEtConseilImpressionConseils", "Impression des conseils de classe"},
    {"FicImpConseilsListeSessionEtConseilListeDesConseils", "Liste des conseils de classe"},
    {"FicImpConseilsListeSessionEtConseilTableauDesConseils", "Tableau des conseils de classe"},
    {"FicImpConseilsListeSessionEtConseilConseilDeClasse", "Conseil de classe"},
    {"FicImpConseilsListeSessionEtConseilListe", "Liste"},
    {"FicImpConseilsListeSessionEtConseilTableau", "Tableau"},
    {"FicImpConseilsListeSessionEtConseilConvocation", "Convocation"},
    {"FicImpConseilsListeSessionEtConseilDisposition", "Disposition"},
    {"FicImpConseilsListeSessionEtConseilContenu", "Contenu"},
    {"FicImpConseilsListeSessionEtConseilUneListeParProfesseur", "Une liste par professeur"},
    {"FicImpConseilsListeSessionEtConseilImprimerLesMatieresEnseignees",
     "Imprimer les matières enseignées"},
    {"FicImpConseilsListeSessionEtConseilNombrePresidentMaxparPage",
     "Nombre de présidents maximum par page :"},
    {"WinImpressionChoisissezVotreImpression", "Choisissez votre impression"},
    {"FicImpConseilsListeSessionEtConseilGBFormatNomProf", "Nom des professeurs"},
    {"WinConstCiviliteC", "Civ."},
    {"WinConstNom", "Nom"},
    {"WinConstPrenom", "Prénom"},
    {"FicImpConseilsListeSessionEtConseilInitialDePrenom", "Initiale du prénom"},
    {"FicImpRessourceCoursListeGBFormatDate", "Format des dates"},
    {"FicImpRessourceCoursListeDateChiffree", "Date chiffrée"},
    {"FicImpRessourceCoursListeDateLettree", "Date en lettres"},
    {"FicImpRessourceCoursListeDateAvecLibJour", "Avec le nom du jour"},
    {"WinImpressionImpressionImpossible", "Impression impossible"},
    {"FicImpConseilsListeSessionEtConseilMsgConseilsNonPlaces",
     "Aucun des conseils à imprimer n'est placé : le tableau ne peut pas être imprimé."},
    {"FicImpConseilsListeSessionEtConseilAucunConseilSession",
     "La session de conseils ne contient aucun conseil."},
    {"FicAffCoursGenantSessionMessage", "Sélectionnez une session de conseils dans la liste."},
    {"FicImpConseilsListeSessionEtConseilProfPrinc", "Prof. princ."},
    {"FicImpConseilsListeSessionEtConseilProfP", "Prof. P."},
    {"FicImpConseilsListeSessionEtConseilPP", "PP"},
};

using VclQrBande::Argent;

// Indexed directly by ChoixImpression, so the order must follow the switch in Preparer: 0 the
// list, 1 the table, 2 the convocation.
const char* const ClesTitres[] = {"FicImpConseilsListeSessionEtConseilListeDesConseils",
                                  "FicImpConseilsListeSessionEtConseilTableauDesConseils",
                                  "FicImpConseilsListeSessionEtConseilConseilDeClasse"};

// Puts a space on both sides of the translated text, for the titles of the group boxes.
std::string EncadreConseils(const char* cle) { return " " + Traduire(cle) + " "; }

// The colour of a council's texts by its course's state: red not placed,
// blue in failure, black placed.
QColor CouleurEtat(std::uint8_t etat) {
  if (etat == 0) return Qt::red;
  if (etat == 4) return Qt::blue;
  return Qt::black;
}

// A council's state as the councils list draws it, in a square of the cell's
// height: filled in the state's colour when its course is placed, framed
// otherwise; black in black and white.
void DessinerEtat(QPainter& p, const QRectF& cellule, std::uint8_t etat, bool couleur) {
  // The mark is a centred square of half the height of carre: with a carre of 32, c is 16, the
  // mark is 16 by 16 and its pen 2 wide.
  const QRectF carre = TQRVCLReport::CarreCentre(cellule, 0.875);
  const double c = carre.height() / 2;
  const QRectF marque(carre.center().x() - c / 2, carre.center().y() - c / 2, c, c);
  const QColor trait = couleur ? CouleurEtat(etat) : QColor(Qt::black);
  // The painter belongs to the band and goes on to draw other cells, so its pen and brush are put
  // back by the restore below.
  p.save();
  // The pen grows with the mark, an eighth of its side, but stays at least 1 wide so that the
  // frame of a small mark doesn't vanish.
  p.setPen(QPen(trait, std::max(c / 8, 1.0)));
  p.setBrush(WinCours::EstPlace(etat) ? QBrush(trait) : QBrush(Qt::white));
  p.drawRect(marque);
  p.restore();
}

// State of one print job, added to the rows and the current row of the base. The report's
// callbacks hold it through a shared_ptr, so it outlives the function that prepared it.
template <class TLigne>
struct TImpressionConseils : TImpressionLignes<TLigne> {
  // Rows per page, used to find the first row of a page: rows count from 1, so page p starts at (p
  // - 1) * L + 1.
  std::uint32_t L = 1;
  // Filled and read by the table layout alone; the list takes its widths from the column store.
  W::TLargeursTableau Largeurs;
  bool UneListeParProf = false;
};

// Tells the user why nothing can be printed. It doesn't stop anything by itself: the caller must
// still return -1.
void Refuser(const char* cle) {
  VclDialogue::AfficherMessage(true, Traduire(cle), Traduire("WinImpressionImpressionImpossible"),
                               gmInformation, {mdbOk});
}

// Gives the text of a list column for one row, as a pointer into that row, so it must not be kept
// longer than the row. Columns without a text, such as the colour and the state, give null, which
// the caller prints as an empty cell.
const std::string* TexteListe(const TLigneListeConseil& l, std::uint8_t indice) {
  switch (indice) {
    case W::ColClasse: return &l.Classes;
    case W::ColDate: return &l.Date;
    case W::ColHeure: return &l.Heure;
    case W::ColDuree: return &l.Duree;
    case W::ColCloture: return &l.Cloture;
    case W::ColPresident: return &l.President;
    case W::ColSalle: return &l.Salle;
    case W::ColProfPrincipal: return &l.ProfPrincipal;
    default: return nullptr;
  }
}

// Builds the list's rows at once, then leaves the report callbacks that read and draw them.
// Returns the number of rows, or -1 after a refusal.
int PreparerListe(TQRVCLReport& report, std::uint8_t choix, const TOptionsConseils& o) {
  report.CoeffHauteurLigne = 1.2;
  // With one list per teacher the page head takes three lines: two for the teacher's name, written
  // double height, and the third for the column titles. Otherwise the titles are the single fixed
  // line.
  report.LignesFixes = o.UneListeParProf ? 3 : 1;
  report.CalculerLignesParPage();
  // Nothing can be laid out on a page without room for a row; stopping here also keeps a zero page
  // size out of the row container and of L.
  if (report.LignesParPage == 0) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  // Shared rather than local because the lambdas below run after this function has returned, and
  // each holds a copy of the pointer.
  auto impression = std::make_shared<TImpressionConseils<TLigneListeConseil>>();
  impression->L = report.LignesParPage;
  impression->UneListeParProf = o.UneListeParProf;
  impression->Lignes = TLignesListeConseils(static_cast<int>(report.LignesParPage));
  const LC::TPage page = LC::PageDuReport(report);
  const bool portrait = report.Portrait;
  LC::CalculerLargeursImprimables(page, portrait);
  const double facteur = LC::FacteurLargeurPapier(page, portrait);
  // The choice is 0 for all the councils, 1 for the extraction and 2 for the selection, the same
  // codes the window uses for its counts.
  std::vector<std::uint32_t> numeros =
      W::ConseilsAImprimer(choix, WinAffConseilDeClasse::ConseilsSelectionnes());
  // Sorted on the numbers before the data are fetched, so the councils reach RemplirLignesListe
  // already in the order of the chosen column.
  W::TrierConseilsPourLaListe(numeros, o.ColonneTri);
  std::vector<TConseilImprime> conseils;
  for (std::uint32_t c : numeros) conseils.push_back(W::DonneesConseil(c, WinDomaine::SemainesSelectionnees));
  // Width of a catalogue column as the store currently has it, found by name; 0 when the store
  // doesn't know the column.
  const auto largeurDe = [](std::uint8_t indice) {
    TColonneConseil c{};
    return W::ChercherColonneConseil(W::Catalogue[indice].Nom, c) ? c.Largeur : 0;
  };
  const W::TMesureTexte mesure = W::MesureDuReport(report);
  // The rows ask this callback for both dates of a council. The format is worked out per column
  // from its own width, so the council date and the closing date may be written differently. A
  // council whose Date is not above 0 gets an empty date instead of a formatted zero.
  W::RemplirLignesListe(
      conseils, o,
      [&](const TConseilImprime& c) {
        const std::string d = W::FormatDateColonne(o, W::ColonneConseilImprimee(W::ColDate),
                                                   largeurDe(W::ColDate), facteur, mesure, c.Date);
        const std::string k = W::FormatDateColonne(o, W::ColonneConseilImprimee(W::ColCloture),
                                                   largeurDe(W::ColCloture), facteur, mesure,
                                                   c.ClotureNotes);
        return std::pair{c.Date > 0 ? FormatDateTime(d, c.Date) : std::string{},
                         FormatDateTime(k, c.ClotureNotes)};
      },
      impression->Lignes);
  // Reading comes before drawing: the cells below take their content from Courante, not from a row
  // number of their own.
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) {
    impression->Lire(static_cast<int>(ligne));
  };
  // Taken by value, like page and portrait, so the callbacks keep the settings the rows and widths
  // were computed with.
  const bool couleur = report.Couleur;
  report.OnDefinirColonne = [impression, page, portrait, couleur](TQRVCLReport& r,
                                                                          TQRVCLBande& bande) {
    // The columns are rebuilt at each call; without emptying the band first, a second call would
    // add the same columns again. While no page is being created the band is left without columns.
    bande.ViderColonnes();
    if (r.PageEnCreation == 0) return;
    // The printed columns in rank order, the one that crosses the
    // printable width cut there; the colour column means nothing in black
    // and white.
    const std::vector<LC::TColonneBande> colonnes = LC::ColonnesBande(
        W::MagasinColonnesConseil(), page, portrait, [couleur](std::string_view nom) {
          // Passed to ColonnesBande as a filter: when printing in black and white it turns down
          // the colour column, and the other columns pass.
          return couleur || W::IndiceColonneConseil(nom) != W::ColCouleur;
        });
    // The teacher of a list is written over the page by its first column.
    const std::uint8_t premiereColonne =
        colonnes.empty() ? 0 : W::IndiceColonneConseil(colonnes.front().Nom);
    for (const LC::TColonneBande& c : colonnes) {
      // The store's columns are found by name because their rank can differ from the catalogue's
      // order. The resulting index is given to the column as its data and comes back to the
      // drawing lambda as donnee.
      const std::uint8_t indice = W::IndiceColonneConseil(c.Nom);
      bande.AjouterColonneMethode(
          0, 255, c.Largeur,
          [impression, couleur, premiereColonne](TQRVCLBande& b, std::uint32_t, TEtatLigne& etat, QPainter& p,
                                const QRectF& rc, std::intptr_t donnee) {
            const auto i = static_cast<std::uint8_t>(donnee);
            // The fixed lines are drawn first and on their own: they depend on the page and the
            // column, not on the row last read.
            if (etat.EstLigneFixe) {
              const int ligne = b.Position();
              const int titres = impression->UneListeParProf ? 3 : 1;
              if (impression->UneListeParProf && ligne == 1 && i == premiereColonne) {
                // The teacher of the page's first row, over the whole width.
                const std::uint32_t premiere =
                    (static_cast<std::uint32_t>(std::max(b.Page(), 1)) - 1) * impression->L + 1;
                // With 40 rows a page, page 3 starts at row (3 - 1) * 40 + 1 = 81. A page number
                // below 1 counts as 1, which keeps the unsigned subtraction from wrapping. An
                // empty list has no row 1, so this test also prevents reading past the rows.
                if (premiere <= impression->Lignes.Nombre()) {
                  b.DefinirPolice(Qt::black, true, 2);
                  // The rectangle is deliberately far wider than the column so that the name can
                  // run over the columns to its right, and two lines high to fill the lines above
                  // the titles.
                  b.EcrireTexte(QRectF(rc.left(), rc.top(), 10000, rc.height() * 2),
                                Qt::AlignLeft | Qt::AlignVCenter,
                                WinProfesseur::LibelleProfesseur(impression->Lignes[premiere].Professeur, 9));
                }
              }
              // The titles go on the last fixed line, 3 or 1; the lines above it stay blank apart
              // from the teacher's name.
              if (ligne != titres) return;
              if (i == W::ColCouleur) {
                // The colour column is titled by the program's palette picture.
                b.DessinerCellule(rc, Argent, Qt::black, true, false, Qt::AlignCenter, {});
                b.Report().DessinerImage(
                    b, TQRVCLReport::CarreCentre(rc, 0.875), Argent,
                    Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png,
                                                        "PaletteDesCouleurs"));
                return;
              }
              // The title is chosen by the room really available, the cell's width less 10, and
              // measured by the band that will write it.
              const std::string t = FicImpConseilsListeSessionEtConseil::TitreColonneListe(
                  i, rc.width() - 10, [&b](const std::string& x) { return b.LargeurTexte(x); });
              b.DessinerCellule(rc, Argent, Qt::black, true, false, Qt::AlignCenter, t);
              return;
            }
            // Without a row read there is nothing to draw, not even a frame.
            if (!etat.LigneLue || !impression->Courante) return;
            const TLigneListeConseil& l = *impression->Courante;
            // A row that carries no council data stays blank, frame included.
            if (!l.LigneDonnees) return;
            // The border mask is 15 for an ordinary row. The two rows where LigneConseil is 1 or 2
            // each lose one bit of it: 13 is 15 - 2 and 7 is 15 - 8.
            const int bordures = l.LigneConseil == 1 ? 13 : l.LigneConseil == 2 ? 7 : 15;
            if (i == W::ColCouleur) {
              b.DessinerCellule(rc, VersQColor(static_cast<TColor>(l.CouleurConseil)), Qt::black,
                                false, false, Qt::AlignCenter, {}, bordures);
              return;
            }
            if (i == W::ColEtat) {
              // The empty cell goes first because its white ground would cover the mark. The mark
              // is left out where LigneConseil is 2, so a council spread over two rows shows its
              // state once.
              b.DessinerCellule(rc, Qt::white, Qt::black, false, false, Qt::AlignCenter, {},
                                bordures);
              if (l.LigneConseil != 2) DessinerEtat(p, rc, l.Etat, couleur);
              return;
            }
            const std::string* t = TexteListe(l, i);
            // Dates, times and durations are set to the right so that their figures line up down
            // the column; the other texts are set to the left.
            const bool droite = i == W::ColDate || i == W::ColHeure || i == W::ColDuree ||
                                i == W::ColCloture;
            b.DessinerCellule(rc, Qt::white, CouleurEtat(l.Etat), false, false,
                              (droite ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                              t ? *t : std::string{}, bordures);
          },
          indice);
    }
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

// Builds the table with dates and hours down the side and presidents across. Returns the number of
// rows, or -1 when a page holds no row or the table can't be made.
int PreparerTableau(TQRVCLReport& report, std::uint8_t choix, const TOptionsConseils& o) {
  report.LignesFixes = 1;
  report.CoeffHauteurLigne = 1.8;
  report.CalculerLignesParPage();
  if (report.LignesParPage == 0) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  // The list's sort column plays no part here: the councils are handed over as ConseilsAImprimer
  // gives them.
  std::vector<TConseilImprime> conseils;
  for (std::uint32_t c : W::ConseilsAImprimer(choix, WinAffConseilDeClasse::ConseilsSelectionnes()))
    conseils.push_back(W::DonneesConseil(c, WinDomaine::SemainesSelectionnees));
  auto impression = std::make_shared<TImpressionConseils<TLigneTableauConseil>>();
  // Fills both the rows and the column widths; when it fails the user is told that no council to
  // print is placed, and neither is used.
  if (!W::PreparerLignesTableau(report, conseils, o, impression->Lignes, impression->Largeurs)) {
    Refuser("FicImpConseilsListeSessionEtConseilMsgConseilsNonPlaces");
    return -1;
  }
  // The page size comes from the row container, not from the report as in the list, since
  // PreparerLignesTableau has set up that container. At least 1 is kept so that the first row of a
  // page stays computable.
  impression->L = static_cast<std::uint32_t>(std::max(impression->Lignes.LignesParPage(), 1));
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) {
    impression->Lire(static_cast<int>(ligne));
  };
  // Copied into the callback, so the number of columns stays the one in force when the rows were
  // prepared, even if the option changes later.
  const std::int32_t P = W::OptionsValides(o).NombrePresidentsParPage;
  report.OnDefinirColonne = [impression, P](TQRVCLReport& r, TQRVCLBande& bande) {
    bande.ViderColonnes();
    if (r.PageEnCreation == 0) return;
    const W::TLargeursTableau& w = impression->Largeurs;
    // Column -1 is the date, 0 the hour and 1 to P the presidents, all of the same width W3. With
    // P = 4 the band gets 6 columns. The number k is handed to the drawing lambda as donnee.
    for (std::int32_t k = -1; k <= P; ++k) {
      const double largeur = k == -1 ? w.W1 : k == 0 ? w.W2 : w.W3;
      bande.AjouterColonneMethode(
          0, 255, largeur,
          [impression](TQRVCLBande& b, std::uint32_t ligne, TEtatLigne& etat, QPainter&,
                       const QRectF& rc, std::intptr_t donnee) {
            const auto c = static_cast<int>(donnee);
            const auto n = static_cast<int>(ligne);
            if (etat.EstLigneFixe) {
              if (c <= 0) {
                // The Date and Hour titles reach over the fixed line and the one below it. That
                // second line is the row of Genre 4 with the presidents' names, which is why the
                // date and hour columns draw nothing on such a row.
                b.DessinerCellule(b.RectLignes(rc, n, n + 1), Argent, Qt::black, true, false,
                                  Qt::AlignCenter,
                                  Traduire(c == -1 ? "FicImpConseilsListeSessionEtConseilDate"
                                                   : "FicImpConseilsListeSessionEtConseilHeure"));
                return;
              }
              // One title over the page's presidents, drawn by the first.
              if (c != 1) return;
              const std::uint32_t premiere =
                  (static_cast<std::uint32_t>(std::max(b.Page(), 1)) - 1) * impression->L + 1;
              // Counts the presidents really present on this page, from the cells of its first
              // row, so that the title doesn't stretch over unused columns.
              int presidents = 0;
              if (premiere <= impression->Lignes.Nombre())
                for (const std::vector<std::string>& x : impression->Lignes[premiere].Cellules)
                  if (!x.empty() && x.front() != "*Hors tableau*") ++presidents;
              if (presidents == 0) return;
              // Band columns count from 1 with the date and the hour first, so the presidents
              // start at 3: three presidents give columns 3 to 5.
              b.DessinerCellule(b.RectColonnes(rc, 3, 2 + presidents), Argent, Qt::black, true,
                                false, Qt::AlignCenter,
                                Traduire("FicImpConseilsListeSessionEtConseilPresident"));
              return;
            }
            if (!etat.LigneLue || !impression->Courante) return;
            const TLigneTableauConseil& l = *impression->Courante;
            if (l.Genre == 0 || (c <= 0 && l.Genre == 4)) return;
            if (c == -1) {
              const QRectF groupe = b.RectLignes(rc, n - l.LignesDepuisDebutDate,
                                                 n + l.LignesSupplementaires);
              b.DessinerCellule(groupe, Qt::white, Qt::black, false, false, Qt::AlignLeft, {});
              b.DefinirPolice(Qt::black, false);
              // The date stands on the first line of its group, whichever slot is being drawn. The
              // short or long form is settled once for the whole table by DatesCourtes.
              b.EcrireTexte(b.RectLignes(rc, n - l.LignesDepuisDebutDate, n - l.LignesDepuisDebutDate),
                            Qt::AlignLeft | Qt::AlignVCenter,
                            impression->Largeurs.DatesCourtes ? l.DateCourte : l.DateLongue);
              return;
            }
            // A slot takes its own line plus the extra ones needed when several councils share it.
            const QRectF zone = b.RectLignes(rc, n, n + l.LignesSupplementaires);
            if (c == 0) {
              b.DessinerCellule(zone, Qt::white, Qt::black, false, false, Qt::AlignLeft, {});
              b.DefinirPolice(Qt::black, false);
              b.EcrireTexte(b.RectLignes(rc, n, n), Qt::AlignLeft | Qt::AlignVCenter, l.Heure);
              return;
            }
            // President column c is cell c - 1, without a bounds check: a row of any Genre that
            // gets this far must hold a cell for each of the P columns.
            const std::vector<std::string>& cellule = l.Cellules[static_cast<std::size_t>(c - 1)];
            // The marker stands for a column outside the table on this page: it gets no frame and
            // no text, and the head line doesn't count it either.
            if (!cellule.empty() && cellule.front() == "*Hors tableau*") return;
            // The row of presidents' names is styled like a title, since it continues the head of
            // the page.
            if (l.Genre == 4) {
              b.DessinerCellule(rc, Argent, Qt::black, true, false, Qt::AlignCenter,
                                cellule.empty() ? std::string{} : cellule.front());
              return;
            }
            // The slot's line and its extra lines, one council a line.
            b.DessinerCellule(zone, Qt::white, Qt::black, false, false, Qt::AlignLeft, {});
            b.DefinirPolice(Qt::black, false);
            for (std::size_t i = 0; i < cellule.size(); ++i) {
              // Works on a copy, as the rows are shared by the whole job and may be drawn again.
              // The trailing spaces are dropped before writing.
              std::string t = cellule[i];
              while (!t.empty() && t.back() == ' ') t.pop_back();
              const int x = n + static_cast<int>(i);
              b.EcrireTexte(b.RectLignes(rc, x, x), Qt::AlignLeft | Qt::AlignVCenter, t);
            }
          },
          k);
    }
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

// Lays the convocations out as rows of text in a single column. Returns the number of rows, or -1
// when a page can't hold one.
int PreparerConvocations(TQRVCLReport& report, std::uint8_t choix, const TOptionsConseils& o) {
  // A convocation has its headings among its own rows, so no line is fixed at the top of the page.
  report.LignesFixes = 0;
  report.CoeffHauteurLigne = 1.2;
  report.CalculerLignesParPage();
  if (report.LignesParPage == 0) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  auto impression = std::make_shared<TImpressionConseils<TLigneConvocationConseil>>();
  impression->Lignes = TLignesConvocationConseils(static_cast<int>(report.LignesParPage));
  std::vector<TConvocationImprimee> convocations;
  // The options go into the data of each convocation here, so the drawing below no longer needs
  // them.
  for (std::uint32_t c : W::ConseilsAImprimer(choix, WinAffConseilDeClasse::ConseilsSelectionnes()))
    convocations.push_back(W::DonneesConvocation(c, WinDomaine::SemainesSelectionnees, o));
  W::RemplirLignesConvocation(convocations, impression->Lignes);
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) {
    impression->Lire(static_cast<int>(ligne));
  };
  report.OnDefinirColonne = [impression](TQRVCLReport& r, TQRVCLBande& bande) {
    bande.ViderColonnes();
    if (r.PageEnCreation == 0) return;
    // One column over the whole printable width, because each row places its label and its value
    // itself.
    bande.AjouterColonneMethode(
        0, 255, r.LargeurImprimable,
        [impression](TQRVCLBande& b, std::uint32_t ligne, TEtatLigne& etat, QPainter&,
                     const QRectF& rc, std::intptr_t) {
          if (!etat.LigneLue || !impression->Courante) return;
          const TLigneConvocationConseil& l = *impression->Courante;
          if (l.Genre == 0) return;
          // Headings, centred: Genre 2 has two lines of height and Genre 3 one. When the label is
          // empty the value is written alone, so that no leading space shifts it off centre.
          if (l.Genre == 2 || l.Genre == 3) {
            b.DefinirPolice(Qt::black, true, l.Genre == 2 ? 2 : 1);
            const auto n = static_cast<int>(ligne);
            const QRectF zone = l.Genre == 2 ? b.RectLignes(rc, n, n + 1) : rc;
            b.EcrireTexte(zone, Qt::AlignHCenter | Qt::AlignTop,
                          l.Libelle.empty() ? l.Valeur : l.Libelle + " " + l.Valeur);
            return;
          }
          b.DefinirPolice(Qt::black, true);
          // The label is written for Genre 4 alone; the other rows use theirs just to measure the
          // indent, so a row with the same label sets its value right under the one above.
          if (l.Genre == 4) b.EcrireTexte(rc, Qt::AlignLeft | Qt::AlignTop, l.Libelle);
          // Measured while the bold font is still set, since the label is written in bold; after
          // the next line the width would be that of the normal font and the value could touch the
          // label.
          const double retrait = b.LargeurTexte(l.Libelle + "    ");
          b.DefinirPolice(Qt::black, false);
          // The width loses what the left side gains, so the right edge of the text stays that of
          // the column.
          b.EcrireTexte(QRectF(rc.left() + retrait, rc.top(), rc.width() - retrait, rc.height()),
                        Qt::AlignLeft | Qt::AlignTop, l.Valeur + l.Complement);
        },
        0);
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

}  // namespace ImpressionConseils

namespace FicImpConseilsListeSessionEtConseil {

using namespace ImpressionConseils;

// Picks the longest title that fits. The long one is kept if its measured width is at most
// largeur; otherwise the short one is returned without measuring. The main teacher's column has
// three shorter forms instead, tried in turn: for widths of 90, 60, 45 and 20 and a largeur of 50,
// the third text is returned. The last form is returned even if it is too wide.
std::string TitreColonneListe(std::uint8_t indice, double largeur,
                              const std::function<double(const std::string&)>& mesure) {
  const std::string t = W::TitreLong(indice);
  if (mesure(t) <= largeur) return t;
  if (indice != W::ColProfPrincipal) return W::TitreCourt(indice);
  std::string court;
  for (const char* cle : {"FicImpConseilsListeSessionEtConseilProfPrinc",
                          "FicImpConseilsListeSessionEtConseilProfP",
                          "FicImpConseilsListeSessionEtConseilPP"}) {
    court = Traduire(cle);
    if (mesure(court) <= largeur) break;
  }
  return court;
}

// Called through the window's Construire each time the report is built. The result is the layout's
// row count, or -1 when it has already told the user that nothing can be printed.
int Preparer(TQRVCLReport& report, std::uint8_t choix) {
  // A checked copy, so the title index and the switch below work on valid values and the shared
  // options are left as they were.
  const TOptionsConseils o = W::OptionsValides(W::Options());
  report.ImprimeEnteteDePage = true;
  report.ImprimePiedDePage = false;
  report.TraitSeparation = false;
  // The layout's name is a default: a page title already set on the report is kept.
  if (report.TitrePage.empty()) report.TitrePage = Traduire(ClesTitres[o.ChoixImpression]);
  switch (o.ChoixImpression) {
    case 1: return PreparerTableau(report, choix, o);
    case 2: return PreparerConvocations(report, choix, o);
    default: return PreparerListe(report, choix, o);
  }
}

// Saves the same options under the three print numbers, the layout chosen included, so reading any
// one of them later gives the same answer.
void EcrireOptions(const TOptionsConseils& o) {
  for (std::int32_t k = 0; k < 3; ++k) {
    WinImpression::TArticleParametres a{};
    // The stored record is read first because Bloc2 is just one part of it: the rest, such as the
    // page settings, must be written back unchanged. A missing record starts from zero with its
    // number set.
    if (!WinImpression::LireParametres(W::NumeroImpressionListe + k, a)) {
      a = {};
      a.Numero = W::NumeroImpressionListe + k;
    }
    W::EcrireOptionsDansBloc(o, a.Bloc2.data());
    WinImpression::EcrireParametres(a);
  }
}

// Reads the options kept under one layout's print number, or the defaults when it has no record.
// The version read is passed along because the block is decoded according to it. The values are
// not checked here; MettreEnPage does so before the controls use them.
TOptionsConseils LireOptions(std::uint8_t choix) {
  WinImpression::TArticleParametres a{};
  if (!WinImpression::LireParametres(W::NumeroImpressionListe + choix, a)) return {};
  return W::LireOptionsDuBloc(a.Bloc2.data(), WinParametreUtilisateur::VersionLue());
}

// Makes the named column the sort of the list and saves it at once. Without an open council table
// it does nothing.
void TrierSurColonne(std::string_view nom) {
  if (!WinConseilDeClasse::Unite().Handle()) return;
  W::Options().ColonneTri = W::IndiceColonneConseil(nom);
  EcrireOptions(W::Options());
}

// Registers the texts and then the window's class, with the function that runs a window of that
// class.
void Initialiser() {
  Traduction::AjouterTextes(TextesImpConseils);
  const auto classe = WinImpression::ClasseFiche<TFicheImpConseilsListeSessionEtConseil>(
      "TFicheImpConseilsListeSessionEtConseil",
      [](TFicheImpConseilsListeSessionEtConseil& f) { f.ExecuterEtLancer(); });
  WinImpression::EnregistrerFormulaire(classe, "CONS", "CONS", "LISTE");
}

}  // namespace FicImpConseilsListeSessionEtConseil

using namespace ImpressionConseils;

// The order matters: options read, organiser and default settings in place, print number given by
// Regler, counts, then the controls, their signals, and last their first filling.
TFicheImpConseilsListeSessionEtConseil::TFicheImpConseilsListeSessionEtConseil(QWidget* parent)
    : TXeSkinFormImpression(parent) {
  namespace F = FicImpConseilsListeSessionEtConseil;
  // A reference, so the assignment below replaces the shared options themselves. The layout is
  // checked first because it is added to a print number to find the record.
  TOptionsConseils& o = W::Options();
  o = F::LireOptions(W::OptionsValides(o).ChoixImpression);
  // The list's columns: the organisation zone and the transfer panel of
  // every column-list print, over the council store. The panel's handlers
  // go in before the print number is given.
  TOrganiseurColonnes::TMembre organisation;
  organisation.Magasin = []() -> LC::TMagasinColonnes& { return W::MagasinColonnesConseil(); };
  // The organiser asks for titles by position in the store. The long title is the stored one; the
  // short title serves on request and also when the store doesn't find the column.
  organisation.Titre = [](std::uint32_t n, bool court) {
    const std::string nom = W::MagasinColonnesConseil().Nom(n);
    TColonneConseil c{};
    if (court || !W::ChercherColonneConseil(nom, c)) return W::TitreCourt(W::IndiceColonneConseil(nom));
    return c.TitreLong.str();
  };
  // The list has a single sort column, cursor 1. Any other cursor gets an empty name here and is
  // ignored by TrierSur below.
  organisation.NomColonneTri = [](int curseur) {
    const std::uint8_t tri = W::OptionsValides(W::Options()).ColonneTri;
    return curseur == 1 ? std::string(W::Catalogue[tri].Nom) : std::string();
  };
  organisation.TrierSur = [](int curseur, std::string_view nom) {
    if (curseur == 1) F::TrierSurColonne(nom);
  };
  organisation.TablePresente = [] { return WinConseilDeClasse::Unite().Handle() != nullptr; };
  organisation.LargeurTitreLong = 175;
  Organiseur = new TOrganiseurColonnes(*this, *Imprimante, std::move(organisation));
  // Default settings of a print. The title is worked out when the handler runs, so it follows the
  // layout chosen at that moment.
  Imprimante->OnInitialiserLesParametres = [this] {
    Imprimante->SetSelectionPortrait(true);
    Imprimante->SetEnteteAffichage(true);
    Imprimante->SetPiedAffichage(false);
    Imprimante->SetA_TitrePage(Traduire(ClesTitres[W::Options().ChoixImpression]));
    Imprimante->SetA_PiedPage(XeSkinFormImpression::NomEtablissement());
    Imprimante->SetImprimerTraitSeparation(false);
  };
  Regler("FicheImpConseilsListeSessionEtConseil",
         "FicImpConseilsListeSessionEtConseilImpressionConseils", 585, 700,
         W::NumeroImpressionListe + o.ChoixImpression, true);
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  // Two separate reasons for not printing: no session is chosen, or the chosen one has no council.
  // If neither applies MessageImpossible is left alone.
  const std::uint32_t session = W::SessionImprimee();
  if (session == 0)
    MessageImpossible = Traduire("FicAffCoursGenantSessionMessage");
  else if (WinConseilDeClasse::ListeConseilsDeSession(session).empty())
    MessageImpossible = Traduire("FicImpConseilsListeSessionEtConseilAucunConseilSession");
  // The three counts go through the same function as the printing itself, so the numbers shown
  // match what would be printed. The selected councils are needed for choice 2 alone.
  Imprimante->DefinirNombreSelection(
      static_cast<std::uint32_t>(W::ConseilsAImprimer(2, WinAffConseilDeClasse::ConseilsSelectionnes()).size()));
  Imprimante->DefinirNombreExtraction(static_cast<std::uint32_t>(W::ConseilsAImprimer(1, {}).size()));
  Imprimante->DefinirNombreTout(static_cast<std::uint32_t>(W::ConseilsAImprimer(0, {}).size()));

  // These helpers give the control its parent, which owns and deletes it as Qt does, and the
  // object name by which it can be found.
  const auto radio = [](const QString& nom, const std::string& texte, QWidget* p) {
    auto* b = new QRadioButton(VersQString(texte), p);
    b->setObjectName(nom);
    return b;
  };
  const auto coche = [](const QString& nom, const char* cle, QWidget* p) {
    auto* b = new QCheckBox(VersQString(Traduire(cle)), p);
    b->setObjectName(nom);
    return b;
  };
  const auto groupe = [](const QString& nom, const std::string& titre, QWidget* p) {
    auto* g = new QGroupBox(VersQString(titre), p);
    g->setObjectName(nom);
    return g;
  };
  GroupBoxModeImpression = groupe(QStringLiteral("GroupBoxModeImpression"), EncadreConseils("WinImpressionChoisissezVotreImpression"), this);
  auto* modes = new QHBoxLayout(GroupBoxModeImpression);
  RBChoixImpListe = radio(QStringLiteral("RBChoixImpListe"), Traduire("FicImpConseilsListeSessionEtConseilListe"), GroupBoxModeImpression);
  RBChoixImpTableau = radio(QStringLiteral("RBChoixImpTableau"), Traduire("FicImpConseilsListeSessionEtConseilTableau"), GroupBoxModeImpression);
  RBChoixImpConvoc = radio(QStringLiteral("RBChoixImpConvoc"), Traduire("FicImpConseilsListeSessionEtConseilConvocation"), GroupBoxModeImpression);
  std::uint8_t k = 0;
  // The order of the buttons is the numbering of ChoixImpression. The lambda captures k by value,
  // so each button keeps its own number although k goes on changing.
  for (QRadioButton* b : {RBChoixImpListe, RBChoixImpTableau, RBChoixImpConvoc}) {
    modes->addWidget(b);
    connect(b, &QRadioButton::clicked, this, [this, k] { ChoisirImpression(k); });
    ++k;
  }
  Imprimante->AjouterGroupeOptions(GroupBoxModeImpression);

  GroupBoxListeConseil = groupe(QStringLiteral("GroupBoxListeConseil"), EncadreConseils("FicImpConseilsListeSessionEtConseilDisposition"), this);
  CheckBoxUneListeParProf = coche(QStringLiteral("CheckBoxUneListeParProf"), "FicImpConseilsListeSessionEtConseilUneListeParProfesseur", GroupBoxListeConseil);
  (new QHBoxLayout(GroupBoxListeConseil))->addWidget(CheckBoxUneListeParProf);
  Imprimante->AjouterGroupeOptions(GroupBoxListeConseil);

  GroupBoxTableauConseil = groupe(QStringLiteral("GroupBoxTableauConseil"), EncadreConseils("FicImpConseilsListeSessionEtConseilDisposition"), this);
  auto* tableau = new QHBoxLayout(GroupBoxTableauConseil);
  LabelNbrePresidentParPage = new QLabel(VersQString(Traduire("FicImpConseilsListeSessionEtConseilNombrePresidentMaxparPage")), GroupBoxTableauConseil);
  LabelNbrePresidentParPage->setObjectName(QStringLiteral("LabelNbrePresidentParPage"));
  ComboBoxNbrePresidentParPage = new QComboBox(GroupBoxTableauConseil);
  ComboBoxNbrePresidentParPage->setObjectName(QStringLiteral("ComboBoxNbrePresidentParPage"));
  // The items run from 1 to 10, so the number of presidents is the item's index plus 1;
  // MettreEnPage and OptionChangee both rely on this.
  for (int i = 1; i <= 10; ++i) ComboBoxNbrePresidentParPage->addItem(QString::number(i));
  tableau->addWidget(LabelNbrePresidentParPage);
  tableau->addWidget(ComboBoxNbrePresidentParPage);
  tableau->addStretch();
  Imprimante->AjouterGroupeOptions(GroupBoxTableauConseil);

  GroupBoxConvocationConseil = groupe(QStringLiteral("GroupBoxConvocationConseil"), EncadreConseils("FicImpConseilsListeSessionEtConseilContenu"), this);
  CheckBoxImprimerMatiereProf = coche(QStringLiteral("CheckBoxImprimerMatiereProf"), "FicImpConseilsListeSessionEtConseilImprimerLesMatieresEnseignees", GroupBoxConvocationConseil);
  (new QHBoxLayout(GroupBoxConvocationConseil))->addWidget(CheckBoxImprimerMatiereProf);
  Imprimante->AjouterGroupeOngletOptions(GroupBoxConvocationConseil);

  GroupBoxFormatNomProfesseur = groupe(QStringLiteral("GroupBoxFormatNomProfesseur"), EncadreConseils("FicImpConseilsListeSessionEtConseilGBFormatNomProf"), this);
  auto* noms = new QVBoxLayout(GroupBoxFormatNomProfesseur);
  const std::string civ = Traduire("WinConstCiviliteC"), nom = Traduire("WinConstNom");
  RBCivNom = radio(QStringLiteral("RBCivNom"), civ + " + " + nom, GroupBoxFormatNomProfesseur);
  RBCivPrenomNom = radio(QStringLiteral("RBCivPrenomNom"), civ + " + " + Traduire("WinConstPrenom") + " + " + nom, GroupBoxFormatNomProfesseur);
  RBCivNomInitial = radio(QStringLiteral("RBCivNomInitial"), civ + " + " + nom + " + " + Traduire("FicImpConseilsListeSessionEtConseilInitialDePrenom"), GroupBoxFormatNomProfesseur);
  for (QRadioButton* b : {RBCivNom, RBCivPrenomNom, RBCivNomInitial}) noms->addWidget(b);
  Imprimante->AjouterGroupeOngletOptions(GroupBoxFormatNomProfesseur);

  GroupBoxFormatDate = groupe(QStringLiteral("GroupBoxFormatDate"), EncadreConseils("FicImpRessourceCoursListeGBFormatDate"), this);
  auto* dates = new QHBoxLayout(GroupBoxFormatDate);
  RadioButtonDateChiffree = radio(QStringLiteral("RadioButtonDateChiffree"), Traduire("FicImpRessourceCoursListeDateChiffree"), GroupBoxFormatDate);
  RadioButtonDateLettree = radio(QStringLiteral("RadioButtonDateLettree"), Traduire("FicImpRessourceCoursListeDateLettree"), GroupBoxFormatDate);
  CheckBoxDateAvecLibelleDuJour = coche(QStringLiteral("CheckBoxDateAvecLibelleDuJour"), "FicImpRessourceCoursListeDateAvecLibJour", GroupBoxFormatDate);
  for (QWidget* w : std::initializer_list<QWidget*>{RadioButtonDateChiffree, RadioButtonDateLettree, CheckBoxDateAvecLibelleDuJour})
    dates->addWidget(w);
  Imprimante->AjouterGroupeOngletOptions(GroupBoxFormatDate);

  // The clicked signal isn't sent by setChecked, so filling these boxes from the options doesn't
  // count as a change by the user.
  for (QCheckBox* b : {CheckBoxUneListeParProf, CheckBoxImprimerMatiereProf, CheckBoxDateAvecLibelleDuJour})
    connect(b, &QCheckBox::clicked, this, [this] { OptionChangee(); });
  for (QRadioButton* b : {RadioButtonDateChiffree, RadioButtonDateLettree, RBCivNom, RBCivPrenomNom, RBCivNomInitial})
    connect(b, &QRadioButton::clicked, this, [this] { OptionChangee(); });
  // Unlike clicked, this signal also follows changes made by the code. Adding the first item moves
  // the index from -1 to 0: connected before the items, it would run OptionChangee during
  // construction and save the options from controls not yet filled.
  connect(ComboBoxNbrePresidentParPage, &QComboBox::currentIndexChanged, this, [this] { OptionChangee(); });
  Organiseur->Installer();
  // Uses every control created above, so it can't come earlier.
  MettreEnPage();
  // The choice between all, extraction and selection is read when the report is built, not now.
  Construire = [this](TQRVCLReport& report) { return F::Preparer(report, Imprimante->Choix()); };
  AvantFermeture = [] { FicImpConseilsListeSessionEtConseil::EcrireOptions(W::Options()); };
}

// Moves to another layout. The choice is written to the three records before one of them is read
// back; in the opposite order the reading would bring back the old ChoixImpression. Going from 0
// to 2, for instance, saves 2 under the three numbers, switches the printer to the third number
// and rereads the options from there.
void TFicheImpConseilsListeSessionEtConseil::ChoisirImpression(std::uint8_t choix) {
  namespace F = FicImpConseilsListeSessionEtConseil;
  W::Options().ChoixImpression = choix;
  F::EcrireOptions(W::Options());
  // The page settings of the layout's own number.
  Imprimante->DefinirNumeroImpression(W::NumeroImpressionListe + choix);
  W::Options() = F::LireOptions(choix);
  MettreEnPage();
}

// Brings the whole window in line with the shared options, after replacing these by their checked
// values.
void TFicheImpConseilsListeSessionEtConseil::MettreEnPage() {
  const TOptionsConseils o = W::OptionsValides(W::Options());
  W::Options() = o;
  // The blockers hold until the method ends. Without them setCurrentIndex would call OptionChangee
  // halfway, which would save the new number of presidents along with boxes still showing the old
  // options.
  const QSignalBlocker b1(RBChoixImpListe), b2(RBChoixImpTableau), b3(RBChoixImpConvoc),
      b4(CheckBoxUneListeParProf), b5(ComboBoxNbrePresidentParPage), b6(CheckBoxImprimerMatiereProf),
      b7(RadioButtonDateChiffree), b8(RadioButtonDateLettree), b9(CheckBoxDateAvecLibelleDuJour),
      b10(RBCivNom), b11(RBCivPrenomNom), b12(RBCivNomInitial);
  (o.ChoixImpression == 1 ? RBChoixImpTableau : o.ChoixImpression == 2 ? RBChoixImpConvoc : RBChoixImpListe)
      ->setChecked(true);
  GroupBoxListeConseil->setVisible(o.ChoixImpression == 0);
  // The columns are the list's: their zone and the panel's content tab.
  Organiseur->Actif = o.ChoixImpression == 0;
  Organiseur->GroupBoxZoneImprimee->setVisible(o.ChoixImpression == 0);
  Imprimante->SetContenu_Affichage(o.ChoixImpression == 0);
  // The column zone is rebuilt just when it is shown; the two other layouts have fixed columns.
  if (o.ChoixImpression == 0) Organiseur->ReconstruireListeImpRessource();
  GroupBoxTableauConseil->setVisible(o.ChoixImpression == 1);
  GroupBoxConvocationConseil->setVisible(o.ChoixImpression == 2);
  GroupBoxFormatNomProfesseur->setVisible(o.ChoixImpression == 2);
  CheckBoxUneListeParProf->setChecked(o.UneListeParProf);
  // Number 4 is the item at index 3, since the items start at 1.
  ComboBoxNbrePresidentParPage->setCurrentIndex(o.NombrePresidentsParPage - 1);
  CheckBoxImprimerMatiereProf->setChecked(o.ImprimerMatieres);
  (o.DateChiffree ? RadioButtonDateChiffree : RadioButtonDateLettree)->setChecked(true);
  CheckBoxDateAvecLibelleDuJour->setChecked(o.DateAvecJour);
  (o.FormatNomProfesseur == 7 ? RBCivNom : o.FormatNomProfesseur == 6 ? RBCivNomInitial : RBCivPrenomNom)
      ->setChecked(true);
  Imprimante->SetA_Titre(Traduire(ClesTitres[o.ChoixImpression]));
}

// Rereads all the option controls whichever one changed, then saves. That is harmless for the
// hidden ones, which MettreEnPage has filled with the current values. The layout isn't read here:
// ChoisirImpression handles it.
void TFicheImpConseilsListeSessionEtConseil::OptionChangee() {
  TOptionsConseils& o = W::Options();
  o.UneListeParProf = CheckBoxUneListeParProf->isChecked();
  o.NombrePresidentsParPage = ComboBoxNbrePresidentParPage->currentIndex() + 1;
  o.ImprimerMatieres = CheckBoxImprimerMatiereProf->isChecked();
  o.DateChiffree = RadioButtonDateChiffree->isChecked();
  o.DateAvecJour = CheckBoxDateAvecLibelleDuJour->isChecked();
  // The name formats are stored as codes: 7 for title and name, 6 with the initial, 9 with the
  // first name. The last one also serves when no button is checked, and MettreEnPage likewise
  // shows any code other than 7 and 6 as that button.
  o.FormatNomProfesseur = RBCivNom->isChecked() ? 7 : RBCivNomInitial->isChecked() ? 6 : 9;
  FicImpConseilsListeSessionEtConseil::EcrireOptions(o);
}

}  // namespace zem
