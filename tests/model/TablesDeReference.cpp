/*
 * Builds a small table whose records point at another table, and runs hand-made bytes through a
 * table's old-format reader. A ReferentDeTest owns its table for its whole life, and Declarer must
 * come before Creer so that the records have a store. The old-format reading works on the current
 * base.
 */
#include "TablesDeReference.h"

#include <utility>

#include "OutilsTables.h"
#include "model/WinTranslation.h"
#include "store/FluxFichier.h"
#include "store/NetBase.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {

ReferentDeTest::ReferentDeTest(const std::string& cible, int bit) {
  TDescripteur<TReferent> t("REFERENT", 0x7C, "Referent", "Referent", "le référent");
  t.Modificateur(2, &TReferent::Cible);
  t.Reference(
      &TReferent::Cible, "NumeroCible", cible,
      {.PeutEtreVide = true, .Champ = 2, .Suppression = TSuppression::Vider, .Utilisation = bit});
  t.Disposition(8).Champ(&TReferent::Ident, 0).Champ(&TReferent::Cible, 4);
  // The descriptor is moved into the table, so its fields, reference and layout must all be set
  // before this line.
  unite_ = std::make_unique<TTableDe<TReferent>>(std::move(t).Description());
}

ReferentDeTest::~ReferentDeTest() { unite_->LibererStocks(); }

void ReferentDeTest::Declarer() {
  unite_->Declarer();
  unite_->DefinirIndex();
}

std::uint32_t ReferentDeTest::Creer(std::uint32_t cible) {
  return unite_->Creer([&](void* a) { static_cast<TReferent*>(a)->Cible = cible; })
             ? unite_->NumeroCourant()
             : 0;
}

std::vector<std::string> LibellesDe(TUniteTable& unite) {
  std::vector<std::string> libelles;
  unite.Parcourir(0, [&] {
    libelles.push_back(unite.LibelleCourant());
    return false;
  });
  return libelles;
}

void LireAncienFormat(TUniteTable& unite, const TypeVersion& version,
                      const std::vector<std::uint8_t>& octets, std::uint32_t nombre) {
  NetBase::Courante()->TableParNom(unite.Nom())->RecreerStock();
  WinTranslation::Creer();
  OctetsArticle section(octets.size());
  for (std::size_t i = 0; i < octets.size(); ++i) section.Octet(i, octets[i]);
  const DossierTemporaire dossier;
  // The version is shared state, so the value found here is put back on both ways out, normal
  // return and exception.
  const TypeVersion avant = Version::VersionBase;
  const auto lire = [&](TFluxFichier& flux, std::uint32_t, bool stocker) {
    unite.LireAncienFormat(flux, nombre, stocker);
  };
  try {
    tests::LireAncienFormat(dossier.fichier("section.bin"), version, {section}, lire);
  } catch (...) {
    Version::VersionBase = avant;
    throw;
  }
  Version::VersionBase = avant;
}

// The length takes one byte at the offset and the characters follow: "AB" at 4 writes 2 in byte 4
// and the letters in 5 and 6. The vector is not grown, so it must already reach that far.
void EcrireTexte(std::vector<std::uint8_t>& octets, std::size_t offset, const std::string& texte) {
  octets[offset] = static_cast<std::uint8_t>(texte.size());
  for (std::size_t i = 0; i < texte.size(); ++i)
    octets[offset + 1 + i] = static_cast<std::uint8_t>(texte[i]);
}

}  // namespace zem::tests
