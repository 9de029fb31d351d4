#pragma once
// The components of a group (its classes and parts of classes): listed,
// classes first, each kind in name order; added once the user has weighed
// the placed courses of the group that the new components would meet (he
// may extract them or take them off the grid); removed once asked, unless
// it is the last component of a group whose courses are placed.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zem::WinAffGroupeEtComposante {

struct TComposante {
  std::uint8_t Genre = 0;  // 2 class, 3 part
  std::uint32_t Numero = 0;
  friend bool operator==(const TComposante&, const TComposante&) = default;
};
std::vector<TComposante> ComposantesDuGroupe(std::uint32_t groupe);
// A component's label: the class's name; a part with its class and
// partition.
std::string LibelleComposante(const TComposante& c);

// The placed courses of the group (a child stands for its parent, each
// once, ascending) that one of the components would disturb, as the
// placement engine's rules judge the course at its place over its weeks
// with the component added: a course of the component, or of a class or
// part sharing its students, in the way; or a rule of theirs broken (an
// unavailability, a maximum of hours, a subject's rule, a weight, a site,
// the half-board). Components already in the group are left out.
std::vector<std::uint32_t> CoursGenes(const std::vector<std::uint32_t>& classes,
                                      const std::vector<std::uint32_t>& parties,
                                      std::uint32_t groupe);

// The question about the courses met: its text and two boxes (extract the
// courses, ticked; take them off the grid, not ticked); it answers the
// modal result (Yes, No or Cancel) with the boxes' states.
struct TQuestionAjout {
  std::string Texte;
  std::string CaseExtraire, CaseDeplacer;
};
using TDemanderAjout = std::function<std::int32_t(const TQuestionAjout& question, bool& extraire,
                                                  bool& deplacer)>;

// The classes, then the parts, added to the group. With courses met, the
// user is asked: Cancel adds nothing (false); Yes takes the boxes (the
// courses taken off the grid, or extracted and the course list shown, the
// caller then told not to refresh); No adds them as they are.
bool AjouterComposantes(const std::vector<std::uint32_t>& classes,
                        const std::vector<std::uint32_t>& parties, std::uint32_t groupe,
                        const TDemanderAjout& demander, bool& actualiser);

// A component taken out of the group once the user says yes; refused (and
// told) when it is the group's only component and a course of the group is
// placed. True when taken out.
bool RetirerComposante(std::uint8_t genre, std::uint32_t ressource, std::uint32_t groupe);

void Initialiser();
void Finaliser();

}  // namespace zem::WinAffGroupeEtComposante
