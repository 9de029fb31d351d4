#pragma once
// The students database's import as this program runs it: the base ties the
// files to the current base's establishment, empties the staging tables the
// import refills, transfers each record through the record classes that know
// their staging table, then hands the students to the conversion.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/objectmodel/sconet/BaseDbXMLSconet.h"
#include "framework/noyau/Patience.h"

namespace zem {

class TBaseDbXMLSconetZEM : public TBaseDbXMLSconet {
 public:
  const char* NomClasse() const override { return "TBaseDbXMLSconetZEM"; }

  // The choice dialog, through the hook the screens install; after it the
  // import keeps no journal.
  bool ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers,
                       const std::string& dossier) override;
  // Made on first use.
  TFenetrePatience* FenetreAttente() override;
  bool ConfirmerTransfert() override { return true; }
  bool PeutImporter() override { return true; }
  PErreurStatut FinaliserTransfert() override { return nullptr; }
  void AdapterDefinitionTable(TDefinitionTable& definition) override;
  PErreurStatut Verifier() override;
  // A transfer that fails gives the staging tables back as they were.
  PErreurStatut Transferer() override;
  PErreurStatut ApresTransfert() override;

  // 0 imports the new students, 1 updates the students' data.
  void DefinirMode(std::uint8_t mode);
  void AjouterEtablissement(std::uint32_t numero) { Etablissements.push_back(numero); }
  void AjouterEleveSorti(std::uint32_t numero) { ElevesSortis.push_back(numero); }
  bool EstEleveSorti(std::uint32_t numero) const;
  // The establishment of the files' UAJ made current; false when the base
  // belongs to another school.
  bool VerifierRNE();

  std::uint8_t Mode = 0;
  std::vector<std::uint32_t> Etablissements;
  std::vector<std::uint32_t> ElevesSortis;
  // The staged students this import made or found: the recognition of the
  // next ones never takes one of them for a student of the same family.
  std::unordered_set<std::uint32_t> ElevesTransferes;

 private:
  // The base before the staging tables were emptied, while the transfer runs.
  std::unique_ptr<GEPStruc::TEtatAvantLectureGEP> etatAvant_;
  std::unique_ptr<TFenetrePatience> fenetre_;
};

namespace BaseDbXMLSconetZEM {

// What the import needs of the conversion of the staged students into the
// base, installed from above: the update answers true when refused.
struct TServices {
  std::function<bool(const std::vector<std::uint32_t>& etablissements)> MettreAJourElevesSCONET;
  // The user's choice of the files (their paths and selection); false when
  // cancelled, as it answers while no dialog is installed.
  std::function<bool(TBaseDbXMLSconetZEM& base, std::vector<std::unique_ptr<TFichierXML>>& fichiers,
                     const std::string& dossier)>
      ChoisirFichiers;
};
inline TServices Services;

void Initialiser();

}  // namespace BaseDbXMLSconetZEM

}  // namespace zem
