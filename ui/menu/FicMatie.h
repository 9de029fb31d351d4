#pragma once
// The subject chooser: the selection pop-up prepared for subjects, through
// which the windows that need one or several subjects let the user pick
// them. Each row shows the subject's code and label, with, where the
// caller's context gives them, a mark of its agreement with the MEF (green
// or red) and its election modality ("(S)", "(O)", "(F)", "(N)", "(X)").
// While the course precisions or a student's sheet is shown, the first row
// is the choice of no subject. The subjects chosen are added to the table
// of chosen subjects, each once, with their modality.

#include <QRect>

#include <cstdint>
#include <string>
#include <vector>

namespace zem::FicMatie {

struct TMatiereChoisie {
  std::uint32_t Matiere = 0;
  std::uint32_t Valeur = 0;  // the election modality (0 none, 1 to 5)
  bool operator==(const TMatiereChoisie&) const = default;
};

// Set by the windows while they are shown: the course precisions, a
// student's sheet; and the subject-choice mode (1 for the course creation).
inline bool PrecisionsAffichees = false;
inline bool FicheEleveAffichee = false;
inline int ModeChoixMatiere = 0;

// The text of a modality in the chooser's column (empty for 0 and unknown).
std::string TexteModalite(std::uint32_t valeur);

// The chooser shown beside the rectangle (screen coordinates): several
// subjects at once when asked. 2 without a table, and nothing shown;
// otherwise the pop-up's answer (1 when validated), the chosen subjects then
// added to the table (a subject already there is not added again).
int ChoisirMatieres(bool multiple, int mode, const QRect& rectangle,
                    std::vector<TMatiereChoisie>* table);

void Initialiser();

}  // namespace zem::FicMatie
