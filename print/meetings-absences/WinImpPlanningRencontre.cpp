/*
 * Lays out the pages of the session's planning and settles how a meeting's box is written.
 * RemplirLignes cuts the teacher columns into blocks and the session into hour parts, and writes
 * one full page for each pair, so a page always starts with its title line. The options come from
 * a fixed record of ten bytes and are brought back into range on reading. NombreLignesBloc and
 * RegrouperLignes go together: the first tells how many lines fit, the second merges four lines
 * into fewer.
 */
#include "print/meetings-absences/WinImpPlanningRencontre.h"

#include <algorithm>

#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/meetings/WinSessionRencontre.h"

namespace zem {
namespace WinImpPlanningRencontre {

namespace {

using Traduction::Traduire;

const Traduction::TTexte Textes[] = {
    {"FicImpPlanningRencontreImpressionPlanning", "Impression du planning des rencontres"},
    {"FicImpPlanningRencontrePlanningSession", "Planning de la session"},
    {"FicImpPlanningRencontreDisposition", "Disposition"},
    {"FicImpPlanningRencontreNombreProfesseurParPage", "Nombre de professeurs par page"},
    {"FicImpPlanningRencontreNombreHeuresParPage", "Nombre d'heures par page"},
    {"FicImpPlanningRencontreTitrePanneau", "Planning des rencontres"},
    {"FicImpGrilleRencontreProfesseurContenu", "Contenu"},
    {"FicImpGrilleRencontreProfesseurOptions", "Options"},
    {"FicImpGrilleRencontreProfesseurImprimerDesiderata", "Imprimer les souhaits"},
    {"FicImpGrilleRencontreProfesseurImprimerClasseEleve", "Imprimer la classe de l'élève"},
    {"FicImpDesiderataProfesseurDu", "du"},
    {"FicImpDesiderataProfesseurDe", "de"},
    {"FicImpDesiderataProfesseurA", "à"},
    {"WinImpressionAucuneDonneeAImprimer", "Il n'y a aucune donnée à imprimer."},
    {"FicEtatTraitementEnCours", "Traitement en cours..."},
};

// Offsets within the block, not within the whole record: two integers of four bytes, then two
// flags of one byte. Moving one of them makes settings already stored read wrongly.
constexpr std::size_t ONombre = 0, OHeures = 4, ODesiderata = 8, OClasse = 9, Taille = 10;

// Lowest byte first, whatever the machine: 258 is written 2, 1, 0, 0. The caller provides the four
// bytes from o on.
void EcrireEntier(std::vector<std::uint8_t>& v, std::size_t o, std::int32_t x) {
  const auto u = static_cast<std::uint32_t>(x);
  for (std::size_t i = 0; i < 4; ++i) v[o + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

std::int32_t LireEntier(const std::vector<std::uint8_t>& v, std::size_t o) {
  std::uint32_t u = 0;
  // The byte is widened to 32 unsigned bits before the shift, since a shift by 24 could otherwise
  // reach the sign bit of an int.
  for (std::size_t i = 0; i < 4; ++i) u |= std::uint32_t{v[o + i]} << (8 * i);
  return static_cast<std::int32_t>(u);
}

std::string Heure(std::int32_t minute) {
  return TCustomTime::DureeEnChaine(minute, false, !Times::Reglages().SaisieEnMinutes);
}

}  // namespace

std::vector<std::uint8_t> OctetsOptions(const TOptions& o) {
  std::vector<std::uint8_t> v(Taille, 0);
  EcrireEntier(v, ONombre, o.NombreProfesseursParPage);
  EcrireEntier(v, OHeures, o.NombreHeuresParPage);
  v[ODesiderata] = o.Desiderata ? 1 : 0;
  v[OClasse] = o.ClasseEleve ? 1 : 0;
  return v;
}

TOptions OptionsDesOctets(const std::vector<std::uint8_t>& v) {
  TOptions o;
  // A record too short to hold all the options gives the defaults as a whole; nothing is read from
  // it in part.
  if (v.size() < Taille) return o;
  const std::int32_t n = LireEntier(v, ONombre), h = LireEntier(v, OHeures);
  // The upper bound matches the ten entries that a report line holds for its teachers.
  o.NombreProfesseursParPage = n >= 1 && n <= 10 ? n : 6;
  o.NombreHeuresParPage = h >= 1 && h <= 3 ? h : 3;
  o.Desiderata = v[ODesiderata] != 0;
  o.ClasseEleve = v[OClasse] != 0;
  return o;
}

int NombreParties(std::int32_t duree, std::int32_t heures) {
  const std::int32_t minutes = 60 * std::clamp(heures, 1, 3);
  // Rounds up, so a last part that is not full still gets its page: 200 minutes by 3 hours give
  // (200 + 179) / 180 = 2, and 180 minutes give 1. A session without length has no part.
  return duree <= 0 ? 0 : static_cast<int>((duree + minutes - 1) / minutes);
}

int LignesMinimales(bool desiderata) { return 6 + (desiderata ? 4 : 0); }

double LargeurColonneProfesseur(double largeurImprimable, std::int32_t n) {
  // The clamp keeps the divisor at 1 or more, and a width smaller than the time column gives 0
  // rather than a negative width. For 1900 and 6 teachers each column gets 300.
  return std::max(0.0, (largeurImprimable - LargeurColonneHeures) / std::clamp(n, 1, 10));
}

// Empty when the session is not found. The closing hour is not stored but worked out as start plus
// length.
std::string TexteTitre(std::uint32_t session) {
  const TSessionRencontre* s = WinSessionRencontre::Unite().Vue().Si(session);
  if (!s) return {};
  const std::string t = Traduire("FicImpPlanningRencontrePlanningSession") + " " + s->Libelle.str() + " " +
                        Traduire("FicImpDesiderataProfesseurDu") + " " +
                        WinSessionRencontre::JourSessionRencontreEnChaine(session) + " " +
                        Traduire("FicImpDesiderataProfesseurDe") + " " + Heure(s->DebutSession) + " " +
                        Traduire("FicImpDesiderataProfesseurA") + " " + Heure(s->DebutSession + s->Duree);
  return LignesImpression::Coupe(t, CapaciteTitre);
}

namespace {

// The lines of a run: each new line carries the page's part and teachers of
// the line before it, its kind and title reset.
struct TRemplissage {
  TLignesPlanningRencontre& Lignes;
  // What the next lines will carry. Changing it leaves the lines already added as they are.
  TLignePlanningRencontre Modele;
  void Ajouter(const std::string& genre, const std::string& titre = {}) {
    TLignePlanningRencontre l = Modele;
    l.Genre = genre;
    l.Titre = titre;
    Lignes.Ajouter(std::move(l));
  }
  void Blancs(std::int64_t n) {
    for (std::int64_t i = 0; i < n; ++i) Ajouter({});
  }
};

}  // namespace

// Eight columns by 6 for a session of 200 minutes at 3 hours a part give two blocks of two parts,
// so four pages. No column, or a session without length, gives no page and still returns true.
bool RemplirLignes(TLignesPlanningRencontre& lignes, const std::vector<TColonnePlanning>& colonnes,
                   const TOptions& options, bool parSalle, std::uint32_t session) {
  const int L = lignes.LignesParPage();
  // Tested before any line is added, so a refusal leaves the report untouched.
  if (L < LignesMinimales(options.Desiderata)) return false;
  const TSessionRencontre* s = WinSessionRencontre::Unite().Vue().Si(session);
  // An unknown session is not a failure of the layout: nothing is added and the result stays true.
  if (!s) return true;
  const std::int32_t N = std::clamp(options.NombreProfesseursParPage, 1, 10);
  const int parties = NombreParties(s->Duree, options.NombreHeuresParPage);
  const std::string titre = TexteTitre(session);
  const auto c = colonnes.size();
  TRemplissage r{lignes, {}};
  for (std::size_t debut = 0; debut < c; debut += static_cast<std::size_t>(N)) {
    for (int i = 1; i <= parties; ++i) {
      // The title and the two blanks are added before the model is updated, so they carry no
      // teachers and still hold the part number of the page before (0 on the first page).
      r.Ajouter(GenreTitre, titre);
      r.Blancs(2);
      for (std::size_t j = 0; j < static_cast<std::size_t>(N); ++j) {
        const std::size_t k = debut + j;
        // The last block may be short: its unused columns get 0, which stands for an empty column.
        // Entries from N on are never set and stay 0.
        r.Modele.Professeurs[j] = k < c ? colonnes[k].Professeur : 0;
        r.Modele.RangsGroupe[j] = k < c ? colonnes[k].RangGroupe : 0;
      }
      r.Modele.Page = static_cast<std::uint32_t>(i);
      // The kind of grouping only swaps the two head lines; both carry the same teachers.
      if (parSalle) {
        r.Ajouter(GenreSalle);
        r.Ajouter(GenreProfesseur);
      } else {
        r.Ajouter(GenreProfesseur);
        r.Ajouter(GenreSalle);
      }
      r.Ajouter(GenreGrille);
      // Cleared once the grid line has taken its copy, so that the legend and the filling lines
      // name no teacher.
      r.Modele.Professeurs.fill(0);
      r.Modele.RangsGroupe.fill(0);
      // The legend on the page's fourth line from its end; never a negative
      // number of blank lines, and a page that is full gets no blank page.
      if (options.Desiderata) {
        r.Blancs(std::max<std::int64_t>(0, L - static_cast<std::int64_t>(lignes.Nombre() % L) - 4));
        r.Ajouter(GenreLegende);
      }
      // Ends the page, so that the next title opens a new one and the remainder used above counts
      // from the top of its page.
      r.Blancs(LignesImpression::LignesACompleter(lignes.Nombre(), L));
    }
  }
  return true;
}

// Starts from the grids' shared colours and replaces entries 1 and 2 only, and only in colour; the
// others stay as the grids have them.
DessinGrilleRencontre::TCouleursVoeux CouleursVoeux(bool noirEtBlanc) {
  DessinGrilleRencontre::TCouleursVoeux c = DessinGrilleRencontre::CouleursVoeux(noirEtBlanc);
  if (!noirEtBlanc) {
    c.Voeu[1] = QColor(247, 164, 57);
    c.Voeu[2] = QColor(81, 228, 32);
  }
  return c;
}

// For 7 minutes and 3 hours shown, the fourth row and third column give 3 lines.
int NombreLignesBloc(std::int32_t duree, int a) {
  // By length (3, 4, 5, 6-7, 8-9) and hours shown (1 to 4).
  static constexpr int Table[5][4] = {{3, 2, 1, 1}, {4, 3, 2, 1}, {4, 3, 2, 2}, {4, 4, 3, 2}, {4, 4, 4, 3}};
  int rangee = -1;
  if (duree == 3) rangee = 0;
  else if (duree == 4) rangee = 1;
  else if (duree == 5) rangee = 2;
  else if (duree == 6 || duree == 7) rangee = 3;
  else if (duree == 8 || duree == 9) rangee = 4;
  // Outside the table the answer is 4, the full number of lines, so nothing needs merging.
  if (rangee < 0 || a < 1 || a > 4) return 4;
  return Table[rangee][a - 1];
}

// From A, B, C, D, a gap of -1 gives A, B, "C - D"; -2 gives "A - B", "C - D"; -3 gives all four
// on one line. Any other gap leaves the lines as they are.
void RegrouperLignes(int ecart, std::array<std::string, 4>& l) {
  // A line appended after " - ", or taking the place of an empty one: no
  // line begins with the separator.
  const auto ajouter = [](std::string& a, const std::string& b) {
    if (!b.empty()) a += a.empty() ? b : " - " + b;
  };
  switch (ecart) {
    case -1:
      ajouter(l[2], l[3]);
      l[3].clear();
      break;
    case -2:
      ajouter(l[0], l[1]);
      // Only after the first line has taken the second's text, which this overwrites.
      l[1] = l[2];
      ajouter(l[1], l[3]);
      l[2].clear();
      l[3].clear();
      break;
    case -3:
      for (std::size_t i = 1; i < 4; ++i) ajouter(l[0], l[i]);
      for (std::size_t i = 1; i < 4; ++i) l[i].clear();
      break;
    default: break;
  }
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace WinImpPlanningRencontre
}  // namespace zem
