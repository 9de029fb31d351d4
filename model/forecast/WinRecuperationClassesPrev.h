#pragma once
// Next year's planned classes brought into the base: the base's classes
// replaced by classes made from the planned ones (name, level, calendar,
// formations and head count), the planned services of each become the
// forecast services of its class (with their courses and their links to the
// subject-formation relations), the structures that group the services of
// several classes become alignments, and the hours of other kinds that a
// service keeps outside them become sons of their own.
//
// The whole fetch runs under the store's journal: a write refused on the way
// gives the base back as it was. The planned classes or services that could
// not be brought in are reported.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zem {

class TRecuperationClasseEtServicesPrev {
 public:
  // What the last fetch left out.
  struct TCompteRendu {
    std::vector<std::string> ClassesOubliees;  // planned classes whose name no class could take
    std::uint32_t ServicesOublies = 0;        // planned services no forecast service could hold
    bool Refusee = false;                     // the store refused a write: nothing changed
  };

  // Asks the user, then fetches under a wait window and tells what was left
  // out or that nothing changed; false when the user declined or the fetch
  // was refused.
  bool Executer();
  // The fetch itself, without question nor window: false (and the base as
  // it was) when the store refused a write.
  bool Recuperer();
  const TCompteRendu& CompteRendu() const { return compteRendu_; }

  // The planned class and planned service each new record was made from.
  const std::map<std::uint32_t, std::uint32_t>& ClassesCreees() const { return classesCreees_; }
  const std::map<std::uint32_t, std::uint32_t>& ServicesCrees() const { return servicesCrees_; }

 private:
  void ViderClassesEtCours();
  void RecupererClasse(std::uint32_t classePrev);
  void RecupererService(std::uint32_t serviceClassePrev, std::uint32_t classe);
  void AlignerStructure(std::uint32_t structure);
  void DetacherDureesRestantes();
  void Retenir(int genre, std::uint32_t service);
  void Oublier(int genre, std::uint32_t service);

  std::map<std::uint32_t, std::uint32_t> servicesCrees_;  // planned service -> forecast service
  std::map<std::uint32_t, std::uint32_t> classesCreees_;  // planned class -> class
  // The forecast services of structures still waiting for their hours of
  // each kind (whole class, split, reduced), in the order met.
  std::array<std::vector<std::uint32_t>, 3> servicesParDuree_;
  TCompteRendu compteRendu_;
};

namespace WinRecuperationClassesPrev {

// The confirmation asked before a fetch (true on Yes).
bool ConfirmerRecuperation();

// The subject of the first service; the default subject as soon as another
// service has a different one (0 for no service).
std::uint32_t MatiereCommuneDesServices(const std::vector<std::uint32_t>& services);

// The current service, when it is a father, leaves its alignment and gets a
// son holding only its hours of the kind (0 whole class, 1 split, 2
// reduced), with its head count and modality; the son made current (true).
bool DetacherFilsDuService(int genre);

void Initialiser();

}  // namespace WinRecuperationClassesPrev
}  // namespace zem
