#pragma once
// The teacher's meeting grid print (print numbers 8030401 in grid mode,
// 8030402 in list mode): its options as the print's settings hold them, the
// report lines of each chosen teacher's planning (a header, room for the
// title and the introduction, the body, then the legend in grid mode), and
// the one count of the pages and of the meetings each list page holds, which
// the drawing follows too, so that every placed meeting is printed once.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "print/framework/LignesImpression.h"

namespace zem {

// A report line. Genre: 0 blank, 1 sheet header, 2 planning body, 3 legend.
struct TLigneGrilleProfesseur {
  std::uint8_t Genre = 0;
  std::string NomProfesseur;  // up to 255 characters
  std::uint32_t Professeur = 0;
  std::uint32_t Page = 1;
};

using TLignesGrilleProfesseur = TLignesImpression<TLigneGrilleProfesseur>;

namespace WinImpGrilleRencontreProfesseur {

inline constexpr std::int32_t NumeroImpressionGrille = 8030401, NumeroImpressionListe = 8030402;
inline constexpr std::uint8_t Ligne_Vide = 0, Ligne_Entete = 1, Ligne_Corps = 2, Ligne_Legende = 3;
inline constexpr std::size_t CapaciteIntroduction = 255;

// The options both modes share, from byte 1004 of their settings.
struct TOptions {
  bool Grille = true;
  bool Desiderata = true;
  bool OccuperEspace = true;
  std::int32_t HeuresParPage = 5;
  bool TexteIntroduction = true;
  std::string Introduction;
  bool ClasseEleve = false;
  bool AvecPlanningsVides = true;
  // The wishes are printed in grid mode only.
  bool DesiderataImprimes() const { return Grille && Desiderata; }
};
TOptions OptionsParDefaut();
// The options' bytes (1004 to 1269 of the record) and back; hours per page
// read outside 1..24 give 5.
std::vector<std::uint8_t> OctetsOptions(const TOptions& options);
TOptions OptionsDesOctets(const std::vector<std::uint8_t>& octets, const TOptions& defauts);

// What a run's pages hold: L lines a page, t lines of introduction text.
struct TMiseEnPage {
  int Lignes = 0;
  int LignesIntroduction = 0;
  bool Introduction = false;
  bool Desiderata = false;
  // The lines above the body on a planning's first page: the header, the
  // title's and the introduction's room.
  int LignesEntete() const { return (LignesIntroduction + 1) * (Introduction ? 1 : 0) + 3; }
  // A page holds the header, the body's first line and the legend.
  bool PageSuffisante() const { return Lignes >= LignesEntete() + 1 + (Desiderata ? 4 : 0); }
  // The meetings a list page holds: from the body line to the page's end.
  int Capacite(int page) const { return page <= 1 ? Lignes - LignesEntete() : Lignes - 1; }
};
// The pages of a list of m meetings (1 at least).
int NombrePagesListe(const TMiseEnPage& mp, std::uint32_t m);
// The meetings listed on a page: the first one's rank (from 0) and their
// number.
std::pair<std::uint32_t, std::uint32_t> RencontresDeLaPage(const TMiseEnPage& mp, std::uint32_t m, int page);

// The teacher's placed meetings in the session: by start, then record
// (`parPlace`, the list), or by record number (the grid).
std::vector<std::uint32_t> RencontresPlacees(std::uint32_t professeur, std::uint32_t session, bool parPlace);
// The pages of a teacher's planning in the mode.
int NombrePages(const TOptions& options, const TMiseEnPage& mp, std::uint32_t professeur, std::uint32_t session);

// The teachers of the print, in its order: the selected teachers of the
// meetings' teachers list, else those who meet parents in the session.
std::vector<std::uint32_t> ProfesseursAImprimer(bool selection, std::uint32_t session);

// The lines of those teachers' plannings (a teacher without a placed
// meeting only with the empty plannings); nothing when a page is too short
// to hold a planning (false).
bool Remplir(TLignesGrilleProfesseur& lignes, const std::vector<std::uint32_t>& professeurs,
             const TOptions& options, const TMiseEnPage& mp, std::uint32_t session);

// The meeting's lines in a box or a list: the student (and his class), the
// responsible persons ("first, second").
std::string TexteEleve(std::uint32_t rencontre, bool classe);
std::string TexteResponsables(std::uint32_t rencontre);
// The header's three texts: the title and date, "pour" and the teacher, the
// room (empty when the teacher has none to name).
struct TTextesEntete {
  std::string Titre, Pour, Salle;
};
TTextesEntete TextesEntete(const std::string& nomProfesseur, std::uint32_t professeur, std::uint32_t session);

void Initialiser();

}  // namespace WinImpGrilleRencontreProfesseur
}  // namespace zem
