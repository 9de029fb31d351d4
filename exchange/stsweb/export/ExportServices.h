#pragma once
// The services sent back to STS-Web, made from the base's courses: each
// course adds its weekly minutes to the service of its class or group, its
// subject and its course mode, each teacher's share to his teaching row,
// and a placed course its row under that teaching row. The preparation
// ends by turning the minutes into hours.

#include <cstdint>

#include "exchange/stsweb/ArticleService.h"

namespace zem {

class TTableExportService : public TTableImportExportService {
 public:
  using TTableImportExportService::TTableImportExportService;

  PErreurStatut PreparerExport(TImportExport& importExport) override;
  PErreurStatut CompleterExport(TImportExport& importExport) override;

  // The current course into services.
  PErreurStatut ExporterCours(TImportExport& importExport);
  // A co-teaching course whose teachers carry their own subjects: one
  // service per subject, each with its teacher only.
  PErreurStatut ExporterCoursCoEnseignement(TImportExport& importExport);
  // The division or group row of the current course; false when none.
  bool StructureDuCours(TImportExport& importExport, std::uint32_t& structure, bool& estGroupe);
  // The service row of that key, made when missing (AucuneLigne when it
  // cannot be made); an existing row becomes co-teaching when asked.
  std::uint32_t TrouverOuCreerService(std::uint32_t structure, bool estGroupe, bool coEnseignement,
                                      std::uint32_t modCours, std::uint32_t matiere);
  // The rate of a weighting (1 for the neutral one); false for one that is
  // not from STS-Web or no weighting.
  static bool TauxDePonderation(std::uint32_t ponderation, double& taux);

  // The teachers of the current course into the service row: the minutes
  // the service receives.
  PErreurStatut ExporterEnseignants(TImportExport& importExport, std::uint32_t service,
                                    std::int32_t& minutes);
  // One teacher's minutes into his teaching row of the service, and the
  // course's row under it when the course is placed.
  PErreurStatut ExporterEnseignant(TImportExport& importExport, std::uint32_t service,
                                   std::uint32_t individu, std::int32_t minutes,
                                   std::int32_t minutesCours, double taux);
  // The weekly minutes of the current course, by its alternation's weeks.
  static std::int32_t DureeCoursEnMinutes();

 private:
  bool AjouterMinutes(std::uint32_t service, std::int32_t minutes);
};

namespace ExportServices {
// Module start: the services' table of the export runs is this one.
void Initialiser();
}  // namespace ExportServices

}  // namespace zem
