#pragma once
// The preferences of the teachers selected in the distribution by teacher:
// the subjects they teach (main or optional), the levels they prefer with a
// priority and a greatest number of classes, and the teachers they must not
// share classes with; the rows shown for a selection of several teachers
// (what they share, and how many have it), and the changes made to every
// selected teacher at once.

#include <cstdint>
#include <string>
#include <vector>

namespace zem::WinAffPreferencesProfesseurs {

// A subject of the selected teachers: its rank in the subjects' name order,
// how many of them teach it, and whether it is the main subject of each (0),
// an optional one of each (1), or both (2).
struct TMatiereProfesseurs {
  std::uint32_t RangMatiere = 0;
  std::uint32_t Matiere = 0;
  std::int32_t NombreProfesseurs = 0;
  std::int32_t StatutMatiere = 0;
};
// A level of the selected teachers: the priority and greatest number of
// classes they share (0 when they differ).
struct TNiveauProfesseurs {
  std::int32_t Ordre = 0;
  std::uint32_t Niveau = 0;
  std::int32_t NombreProfesseurs = 0;
  std::int32_t NombreMaxClasses = 0;
};
// A teacher paired with selected teachers: his rank in the teachers' name
// order, the first selected teacher met paired with him, how many are.
struct TProfesseurIncompatible {
  std::uint32_t RangProfesseur = 0;
  std::uint32_t ProfesseurIncompatible = 0;
  std::uint32_t Professeur = 0;
  std::int32_t NombreProfesseurs = 0;
};

// The rows for the selected teachers: subjects in name order, levels by
// priority then level, paired teachers in name order.
std::vector<TMatiereProfesseurs> Matieres(const std::vector<std::uint32_t>& professeurs);
std::vector<TNiveauProfesseurs> Niveaux(const std::vector<std::uint32_t>& professeurs);
std::vector<TProfesseurIncompatible> Incompatibles(const std::vector<std::uint32_t>& professeurs);

// Subjects. Main or optional switched for every selected teacher of the
// subject, to the opposite of the first one's; the subjects given to every
// selected teacher as main ones (a link he has stays as it is); the
// question to ask before taking a subject away (empty: none), and the
// taking away.
void BasculerMatierePrincipale(const std::vector<std::uint32_t>& professeurs, std::uint32_t matiere);
void AjouterMatieres(const std::vector<std::uint32_t>& professeurs, const std::vector<std::uint32_t>& matieres);
std::string QuestionSuppressionMatiere(const std::vector<std::uint32_t>& professeurs, std::uint32_t matiere);
void SupprimerMatiere(const std::vector<std::uint32_t>& professeurs, std::uint32_t matiere);

// Levels. The priority or the greatest number of classes of every selected
// teacher's link to the level; the levels given at priority 1 (a link he
// has keeps its priority); the question before taking a level away, and the
// taking away.
void ModifierOrdreNiveau(const std::vector<std::uint32_t>& professeurs, std::uint32_t niveau, std::uint32_t ordre);
void ModifierMaxClassesNiveau(const std::vector<std::uint32_t>& professeurs, std::uint32_t niveau,
                              std::uint32_t nombre);
void AjouterNiveaux(const std::vector<std::uint32_t>& professeurs, const std::vector<std::uint32_t>& niveaux);
std::string QuestionSuppressionNiveau(const std::vector<std::uint32_t>& professeurs, std::uint32_t niveau);
void SupprimerNiveau(const std::vector<std::uint32_t>& professeurs, std::uint32_t niveau);

// Incompatible teachers. The question before pairing the selected teachers
// with a teacher when that pairing goes against the services proposed
// (empty: none); the pairs (selected, teacher) made; every pair of a
// selected teacher with the teacher, in either order, taken away.
std::string QuestionIncompatibilite(const std::vector<std::uint32_t>& professeurs, std::uint32_t professeur);
void AjouterIncompatible(const std::vector<std::uint32_t>& professeurs, std::uint32_t professeur);
void SupprimerIncompatible(const std::vector<std::uint32_t>& professeurs, std::uint32_t professeur);

// Whether the teacher is proposed for a head service of the subject, or of
// a class of the level.
bool ProfesseurAServiceDeMatiere(std::uint32_t professeur, std::uint32_t matiere);
bool ProfesseurAServiceDeNiveau(std::uint32_t professeur, std::uint32_t niveau);

void Initialiser();

}  // namespace zem::WinAffPreferencesProfesseurs
