/*
 * Takes a test through a whole import: Ecrire builds the XML file, Lire reads it into the tables
 * of a new TImportExport, and Transferer moves those tables into base 0. The run is kept in ie_
 * between the two steps, so Lire must come before Transferer.
 */
#include "exchange/stsweb/FichierSTS.h"

#include <fstream>

#include "exchange/stsweb/XMLReader.h"
#include "framework/FIO.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/relations/WinEtablissement.h"
#include "store/NetBase.h"

namespace zem::tests {

void FichierSTS::SetUp() {
  FIO::DefinirDossierProgramme(FIO::DepuisChemin(dossier_.chemin() / "programme") + "/");
  generateur::NouvelleBase(0);
}

// The run is destroyed before its base is released, and the services a test replaced go back to
// their defaults.
void FichierSTS::TearDown() {
  ie_.reset();
  ImportExport::Services = {};
  generateur::LibererBase(0);
  NetBase::BaseCourante = 0;
  FIO::DefinirDossierProgramme("");
}

std::string FichierSTS::Ecrire(const std::string& parametres, const std::string& nomenclatures,
                               const std::string& structure) {
  const std::string chemin = dossier_.fichier("sts.xml");
  std::ofstream(chemin, std::ios::binary | std::ios::trunc)
      << "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<STS_ZEM><PARAMETRES>" << parametres
      << "</PARAMETRES><NOMENCLATURES>" << nomenclatures << "</NOMENCLATURES><DONNEES><STRUCTURE>"
      << structure << "</STRUCTURE></DONNEES></STS_ZEM>\n";
  return chemin;
}

PErreurStatut FichierSTS::Lire(std::uint8_t mode, const std::string& fichier) {
  // Taken from the previous run before it is replaced, so a second reading keeps the same
  // establishment; 0 means none was chosen.
  const std::uint32_t etablissement = ie_ ? ie_->Etablissement : 0;
  ie_ = std::make_unique<TImportExport>();
  ie_->Mode = mode;
  ie_->Etablissement = etablissement;
  ie_->AvecTrace = true;
  ie_->OuvrirTables();
  TXMLReader lecteur(*ie_, nullptr, 0, nullptr);
  return lecteur.Lire(fichier);
}

PErreurStatut FichierSTS::Transferer() {
  if (ie_->Etablissement == 0)
    ie_->Etablissement = WinEtablissement::NumeroEtablissementPrincipal();
  WinEtablissement::AllerALEtablissement(ie_->Etablissement);
  return ie_->TransfererTables();
}

PErreurStatut FichierSTS::Importer(std::uint8_t mode, const std::string& fichier) {
  PErreurStatut s = Lire(mode, fichier);
  // A warning from the reading also stops here, since any status that is not null prevents the
  // transfer.
  return s ? std::move(s) : Transferer();
}

}  // namespace zem::tests
