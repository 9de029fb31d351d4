#include "exchange/gep/import/conversion/ZemDeGEP.h"

#include "framework/Crochets.h"

namespace zem::ZemDeGEP {

// Bodies to come with the conversion; until then nothing is converted.
int ConstruireBaseDepuisGEP(const std::uint8_t*) { return 0; }
void MettreAJourProfesseursDepuisGEP() {}
void MettreAJourProfesseurs() {}
void MettreAJourElevesDepuisGEP() {}
void MettreAJourElevesSCONET(const std::vector<std::uint32_t>&, bool& refuse) { refuse = false; }
bool ElevesRefuses() { return false; }
void ReclasserCours() {}
bool EtablissementRetenu(std::uint32_t, std::int64_t) { return true; }
void ImporterNombreDeSemainesGEP() {}
std::uint32_t DisciplineGEPDeMatiereGEP(std::uint32_t) { return 0; }
void Initialiser() {
  Crochets::Declarer("ZemDeGEP::Services", "zem_exchange_gep_conversion", Services,
                     {ZEM_CROCHET(TServices, OuvrirCorrespondanceClasse, "FicCorrespondanceClasse")});
}
void Finaliser() { Services = {}; }

}  // namespace zem::ZemDeGEP
