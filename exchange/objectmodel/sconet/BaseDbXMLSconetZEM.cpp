/*
 * Ties an import to the establishment of the current base and brackets its transfer so that a
 * failure can be undone. Verifier accepts or refuses the files, saves the staging tables' state
 * and then empties them; Transferer runs the inherited transfer and either gives that state back
 * or drops it; ApresTransfert passes the establishments on for conversion. The file choice and the
 * conversion are reached through the Services hooks, so this code needs no screen of its own.
 * Mode, set beforehand, decides which tables are emptied.
 */
#include "exchange/objectmodel/sconet/BaseDbXMLSconetZEM.h"

#include <algorithm>

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/objectmodel/sconet/ArticlesDbSconetZEM.h"
#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/relations/WinEtablissement.h"

namespace zem {

namespace BaseDbXMLSconetZEM {

namespace {
const Traduction::TTexte Textes[] = {
    {"BaseDbXMLSconetZEMNumeroRNEIncompatible",
     "Les fichiers sélectionnés ne concernent pas l'établissement de la base !"},
    {"BaseDbXMLSconetZEMPreparation", "Préparation de l'import"},
    {"BaseDbXMLSconetZEMTitrePatience", "Importation des données %s"},
    {"BaseDbXMLSconetZEMTransfert", "Transfert des données"},
};
}  // namespace

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Crochets::Declarer("BaseDbXMLSconetZEM::Services", "zem_exchange_objectmodel_sconet_zem",
                     Services,
                     {ZEM_CROCHET(TServices, MettreAJourElevesSCONET, "ZemDeGEP"),
                      ZEM_CROCHET(TServices, ChoisirFichiers, "FicImportSconet")});
  // Both hooks start empty, so anything installed earlier is lost: whoever fills Services must do
  // so after this call.
  Services = TServices{};
}

}  // namespace BaseDbXMLSconetZEM

void TBaseDbXMLSconetZEM::DefinirMode(std::uint8_t mode) {
  Mode = mode;
  // A mode other than 0 or 1 leaves the GEP operation as it was, whereas Verifier handles any
  // nonzero mode as an update.
  if (mode == 0) GEPStruc::OperationGEP = GEPStruc::OperationNouveauxEleves;
  else if (mode == 1) GEPStruc::OperationGEP = GEPStruc::OperationEleves;
}

bool TBaseDbXMLSconetZEM::ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers,
                                          const std::string& dossier) {
  const bool accepte = BaseDbXMLSconetZEM::Services.ChoisirFichiers &&
                       BaseDbXMLSconetZEM::Services.ChoisirFichiers(*this, fichiers, dossier);
  // Cleared only after the hook has run, because the dialog's hook reads Journal to set its traces
  // option.
  Journal = false;
  return accepte;
}

TFenetrePatience* TBaseDbXMLSconetZEM::FenetreAttente() {
  if (!fenetre_) {
    TXePatienceOptions options;
    // Journal counts only when the window is made; changing it later does not alter a window that
    // already exists.
    if (Journal) {
      options.Inclure(XePOAvecInterruption);
      options.Inclure(XePOChiffreProgression);
    }
    fenetre_ = Patience::CreerFenetrePatience(Traduction::Traduire("BaseDbXMLSconetZEMPreparation"),
                                              options);
    if (fenetre_)
      fenetre_->SetCaption(Traduction::TraduireFormat("BaseDbXMLSconetZEMTitrePatience", "SCONET"));
  }
  return fenetre_.get();
}

bool TBaseDbXMLSconetZEM::EstEleveSorti(std::uint32_t numero) const {
  return std::find(ElevesSortis.begin(), ElevesSortis.end(), numero) != ElevesSortis.end();
}

void TBaseDbXMLSconetZEM::AdapterDefinitionTable(TDefinitionTable& definition) {
  // The first replacement that inherits from the definition's record class wins; a definition
  // without a class stays untouched.
  for (const auto& r : ArticlesDbSconetZEM::Remplacements())
    if (definition.ClasseArticle && r.Classe->HeriteDe(definition.ClasseArticle)) {
      definition.ClasseArticle = r.Classe;
      return;
    }
}

bool TBaseDbXMLSconetZEM::VerifierRNE() {
  namespace E = WinEtablissement;
  // The searches below move the current establishment, so the starting one is kept. With 3 current
  // and the files' UAJ found at 5, the code returns to 3 and then selects 5; on a refusal it stays
  // at 3.
  const std::uint32_t position = E::Unite().NumeroCourant();
  bool accepte = false;
  std::uint32_t choisi = position;
  if (UAJ.empty()) {
    accepte = true;
  } else if (E::AllerALEtablissementDeNumeroRNE(UAJ)) {
    accepte = true;
    choisi = E::NumeroEtablissementCourant();
  } else if (E::AllerALEtablissementPrincipal() &&
             std::string(E::NumeroRNEEtablissementCourant()).empty()) {
    // A base never tied to a school takes the files' one.
    accepte = E::ModifierNumeroRNEEtablissementCourant(UAJ);
    choisi = E::NumeroEtablissementCourant();
  }
  if (position != 0) E::AllerALEtablissement(position);
  if (accepte && choisi != 0) E::AllerALEtablissement(choisi);
  return accepte;
}

PErreurStatut TBaseDbXMLSconetZEM::Verifier() {
  if (PErreurStatut statut = TBaseDbXMLSconet::Verifier()) return statut;
  if (!VerifierRNE())
    return std::make_unique<TErreurStatut>(
        Traduction::Traduire("BaseDbXMLSconetZEMNumeroRNEIncompatible"),
        TErreurStatut::StatutAvertissement | TErreurStatut::StatutBloquant |
            TErreurStatut::StatutPourUtilisateur);
  ElevesSortis.clear();
  ElevesTransferes.clear();
  // Must come before ViderTablesGEP, or the saved state would be that of the emptied tables.
  etatAvant_ = std::make_unique<GEPStruc::TEtatAvantLectureGEP>();
  GEPStruc::ViderTablesGEP(Mode == 0 ? GEPStruc::OperationNouveauxEleves
                                     : GEPStruc::OperationEleves);
  return nullptr;
}

PErreurStatut TBaseDbXMLSconetZEM::Transferer() {
  PErreurStatut statut;
  Patience::ExecuterEnPatientant(Traduction::Traduire("BaseDbXMLSconetZEMTransfert"),
                                 [&] { statut = TBaseDbXMLSconet::Transferer(); });
  // Only an error restores the tables; the saved state is released in both cases.
  if (etatAvant_ && TErreurStatut::EstErreur(statut.get())) etatAvant_->Rendre();
  etatAvant_.reset();
  return statut;
}

PErreurStatut TBaseDbXMLSconetZEM::ApresTransfert() {
  if (BaseDbXMLSconetZEM::Services.MettreAJourElevesSCONET)
    BaseDbXMLSconetZEM::Services.MettreAJourElevesSCONET(Etablissements);
  return nullptr;
}

}  // namespace zem
