#pragma once
// The rows of the meeting lists' prints: the meetings of the chosen
// teachers, or of the chosen students and their parents (print number
// 8020300), one list per element with its title or one list for all; and
// the meetings list as its display holds it (print number 8040100). Every
// page opens on the two heading rows (and, in a list per element, on its
// title continued), no meeting goes on a page's last three lines, and each
// list ends with the priorities' legend.

#include <cstdint>
#include <string>
#include <vector>

#include "print/framework/LignesImpression.h"

namespace zem {

struct TLigneRencontre;

// A printed row. Genre: "Titre", "T1", "T2", "Liste", "Legende", or empty.
struct TLigneImpListeRencontre {
  std::string Genre;
  std::string Heure, Duree, Professeur, Eleve, Responsables, Matiere, Salle;
  std::uint8_t VoeuProfesseur = 0, VoeuParents = 0;
  std::uint8_t Etat = 3;  // the meeting's; 3 on the other rows
  std::uint8_t Priorite = 0;
};

using TLignesImpListeRencontre = TLignesImpression<TLigneImpListeRencontre>;

namespace WinImpListeRencontre {

inline constexpr std::int32_t NumeroImpressionParentsProfesseur = 8020300,
                              NumeroImpressionListe = 8040100;
// The texts' capacities: the first print's, the second's; the parents'.
inline constexpr std::size_t CapaciteParentsProfesseur = 100, CapaciteListe = 255,
                             CapaciteResponsables = 255;

// A meeting of the meetings list's store as its row prints it.
TLigneImpListeRencontre LigneDeRencontre(const TLigneRencontre& rencontre, std::size_t capacite);
// The parents of a meeting: the first's civility and name, "et" and the
// second's; the one there is alone.
std::string TexteResponsables(std::uint32_t responsable1, std::uint32_t responsable2);

// The titles of a teacher's list and of a student's parents (side 1 the
// first, 2 the second, 3 both).
std::string TitreProfesseur(std::uint32_t professeur);
std::string TitreEleve(std::uint32_t eleve, int cote);

// What builds the lists into the rows: each list from the meetings list's
// store as it stands.
class TListes {
 public:
  TListes(TLignesImpListeRencontre& lignes, std::size_t capacite) : lignes_(lignes), capacite_(capacite) {}
  // One list of the store's rows, with its title (none: empty).
  void Liste(const std::string& titre);

 private:
  void Controle(const std::string& titre);
  TLignesImpListeRencontre& lignes_;
  std::size_t capacite_;
};

// The first print: the teachers' lists (each with his title when one per
// page, or when he is alone; else one list of all their meetings); the
// students' lists (their two parents' apart when they meet separately, the
// student's own when one per page or when he is alone, else one list of
// the others' meetings). The meetings store rebuilt for each list, sorted
// by the column.
void RemplirProfesseurs(TLignesImpListeRencontre& lignes, const std::vector<std::uint32_t>& professeurs,
                        bool unElementParPage, const std::string& colonneTri);
void RemplirEleves(TLignesImpListeRencontre& lignes, const std::vector<std::uint32_t>& eleves,
                   bool unElementParPage, const std::string& colonneTri);
// The rows of the meetings' students list: the session's students, of the
// class chosen.
std::vector<std::uint32_t> ElevesDeLaListe();
// The second print: the store as the display left it.
void RemplirListe(TLignesImpListeRencontre& lignes);

void Initialiser();

}  // namespace WinImpListeRencontre
}  // namespace zem
