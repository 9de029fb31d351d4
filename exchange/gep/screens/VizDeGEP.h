#pragma once
// The records of the base put back in correspondence with the GEP staging
// tables after a new reading, and, with services, the course services
// rebuilt and matched to the GEP services the export writes. Matching is by
// code or name, establishment by establishment: a staging record that finds
// its base record is marked processed, a base record that finds none loses
// its link. Nothing is reported: what stays unmatched is shown by the
// correspondence screens.
//
// The run keeps the base's number of weeks as it found it.

#include <cstdint>
#include <functional>

namespace zem::VizDeGEP {

// What the run needs from the layers above it (installed from there; until
// then: nothing imported, every establishment retained), and two steps
// done by the run itself unless a test gives its own.
struct TServices {
  // The number of weeks of the GEP reading given to the base.
  std::function<void()> ImporterNombreDeSemainesGEP;
  // An establishment retained for the reading of the current one.
  std::function<bool(std::uint32_t etablissement)> EtablissementRetenu;
  // Before the services are summed, once compaction is suspended: the
  // groups identified and the head counts computed again. Absent: the
  // courses' groups made as an export's services need them, then the head
  // counts.
  std::function<void()> PreparerCoursPourServices;
  // After a run with a wait window. Absent: the selections of every list
  // cleared and the current display refreshed.
  std::function<void()> ActualiserAffichage;
};
inline TServices Services;

// The mode of the run in progress (true: with services).
inline bool AvecServices = false;
// GEP divisions (not parts) left without class by the last division step.
inline std::uint32_t NombreDivisionsSansClasse = 0;

// The mode stored, then the run: at once (`direct`) or under a wait window
// with "Correspondance en cours ...", the display refreshed afterwards.
// With services, the run leaves course compaction suspended one level more:
// its caller resumes it (WinExpor::RecompacterCours) when it is done with
// the services.
void CorrespondanceGEP(bool avecServices, bool direct);
// The run itself, in the stored mode. With services, each share of a
// course that a mode distributes is first made a child course of its own
// (WinRepar::PreparerServices over the current establishment), so that the
// services count each share where it goes; see TDistributionDesServices
// for when that distribution is taken back.
void EtablirCorrespondances();

// The distribution made by the runs with services, held by an export that
// writes from their services (the files name the children's services and
// sequences) until it ends, however it ends: when the last holder lets go,
// the distribution is taken back and the base's courses are as they were.
// A run with services that nothing holds takes its distribution back
// itself once its services are matched.
class TDistributionDesServices {
 public:
  TDistributionDesServices();
  ~TDistributionDesServices() { Liberer(); }
  TDistributionDesServices(const TDistributionDesServices&) = delete;
  TDistributionDesServices& operator=(const TDistributionDesServices&) = delete;
  // Let go before the end of the scope (once; the destructor then does
  // nothing).
  void Liberer();
  // Some export holds the distribution.
  static bool Tenue();

 private:
  bool tenue_ = true;
};

// ---- Single steps, each over one table of the base
void CorrespondreAlternances();
void CorrespondreDisciplines();
void CorrespondreSalles();
void CorrespondreMEF();
void CorrespondreModalites();
void CorrespondreProfesseurs();
void CorrespondreMatieres();
void CorrespondreDivisions();
// The current group, with its GEP group name; goes on (false), as a walk's
// action.
bool CorrespondreGroupe();
void CorrespondreModalitesElectionCours();

// The group and GEP group made current, and the GEP division of each class
// and part of class component given again (its name and an empty head count
// refreshed from the division).
void ActualiserDivisionsComposantes(std::uint32_t groupe, std::uint32_t groupeGEP);

// ---- Matching of the course services with the GEP services
void ReinitialiserServices();
void ChercherServicesExacts();
void CorrespondreCoursAuxServices();
void FusionnerServices();
void RelierServices(bool multiEtablissement);
void RelierGroupesGEP();
// After a correspondence of an existing base: the group name of the only
// teacher of each teaching course made the name of the GEP group of its
// service, without message.
void CorrigerNomsDeGroupeDesProfesseurs();

void Initialiser();
void Finaliser();

}  // namespace zem::VizDeGEP
