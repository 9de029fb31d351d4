#include "exchange/stsweb/export/ecrans/FicExportSTSWeb.h"

#include <cstdint>
#include <optional>

#include "exchange/stsweb/export/ExportSTSWeb.h"
#include "exchange/text/FicExportation.h"
#include "model/relations/WinEtablissement.h"
#include "ui/menu/WinCommandesMenus.h"

namespace zem::FicExportSTSWeb {

bool ChoisirFichier(TImportExport& ie, std::string& fichier) {
  TExportSansAssistant e;
  e.FichierPropose = ExportSTSWeb::NomFichierParDefaut(ie);
  e.Etablissement = ie.Etablissement;
  e.IgnorerCoursNonConformes = ie.IgnorerCoursNonConformes;
  const std::optional<std::string> choix = FicExportation::ChoisirDestinationSansAssistant(e);
  if (!choix) return false;
  ie.IgnorerCoursNonConformes = e.IgnorerCoursNonConformes;
  fichier = *choix;
  return true;
}

void Exporter(std::uint8_t mode, std::int32_t etablissement) {
  TImportExport moteur;
  // The run reads its establishment from the engine: never left to none.
  std::uint32_t e = WinEtablissement::NumeroEtablissementPrincipal();
  if (etablissement > 0 && WinEtablissement::Unite().Existe(static_cast<std::uint32_t>(etablissement)))
    e = static_cast<std::uint32_t>(etablissement);
  ExportSTSWeb::Exporter(moteur, 0, mode, e);
}

void Initialiser() {
  ExportSTSWeb::Services.ChoisirFichier = &ChoisirFichier;
  // The wizard's command shares the operation with its own mode, which the
  // engine runs (9 without the wizard, 8 with it).
  WinCommandesMenus::DefinirOperation("FrameChoixImportSTSWEB.Exporter", [](std::int32_t mode) {
    if (mode == 9) Exporter(static_cast<std::uint8_t>(mode), WinCommandesMenus::TagEnCours());
  });
}

void Finaliser() { ExportSTSWeb::Services.ChoisirFichier = nullptr; }

}  // namespace zem::FicExportSTSWeb
