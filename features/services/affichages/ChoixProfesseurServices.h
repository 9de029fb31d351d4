#pragma once
// The teacher who is to receive the selected services of the distribution
// by teacher, chosen in the selection list: each teacher with his balance,
// those who cannot take them in red with the causes under the pointer;
// validating (after the confirmation) gives him the services.

#include <cstdint>
#include <vector>

namespace zem {

class TFicheListeSelection;

namespace FicLstSelection {

// The teacher for the services (mode 0: their wished teacher; 1: their
// proposed teacher): true when the window was validated. The choice is
// applied by the window itself, the distribution's grid rebuilt.
bool ChoisirProfesseurPourServices(const std::vector<std::uint32_t>& services, std::uint8_t mode);
// Its filling: the columns and the teachers' rows under the filters.
void RemplirChoixProfesseur(TFicheListeSelection& fiche);

// The choice's texts.
void InitialiserChoixProfesseur();

}  // namespace FicLstSelection
}  // namespace zem
