#pragma once
// What the tests of the parameters share: a fixture that puts every slot's
// parameters, grid cache and the parameters' services back as they were, the
// writing and reading of a parameter block through a file, and a builder of
// blocks in the layout of any version, written from the layout's table
// independently of the reader and writer under test.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "framework/Version.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {

class ParametresProteges : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Gives base `b` a valid grid (record and cache) and a school year.
  static void DefinirGrille(std::int32_t b, std::int32_t jours, std::int32_t heures,
                            std::int32_t places, int premierJour = 2);

  // The block the writer gives for a base (current layout).
  std::vector<std::uint8_t> Ecrire(std::int32_t b);
  // Reads a block into a base, as from a file of that version.
  bool Lire(std::int32_t b, const std::vector<std::uint8_t>& bloc, const TypeVersion& version);

  DossierTemporaire dossier_;

 private:
  std::array<TypeInfosBase, NetBase::NombreBases> infos_{};
  std::array<WinOuverture::TDonneesBase, NetBase::NombreBases> donnees_;
  std::array<std::vector<TSequenceHoraire>, NetBase::NombreBases> sequences_;
  std::array<std::string, NetBase::NombreBases> html_;
  WinPreference::TServicesParametres services_;
  std::int32_t baseCourante_ = 0;
  std::int32_t placesParHeure_ = 0;
  TypeVersion versionBase_{};
  int numero_ = 0;
};

// The image of a record: the record's bytes, padding zero.
std::vector<std::uint8_t> Image(const TypeInfosBase& infos);

// What a block carries besides the record.
struct TAnnexesBloc {
  std::vector<std::uint8_t> Horaires1;  // (places per day + 1) x 24 bytes
  std::vector<std::uint8_t> Horaires2;
  std::vector<std::uint8_t> Sequences;  // hours per day x 6 bytes
  std::uint32_t MotOptions = 0;
  std::vector<std::uint8_t> Assouplissements;  // 133 or 196 bytes
  std::vector<std::uint8_t> Etablissement;     // 1400 bytes, before 11
  TDateTime DateEtablissement = 0;             // before 11
  std::string FichierHTML;
  std::vector<std::uint8_t> Logo;
};

// The block of a version from a record image, piece by piece as the layout
// table lists them.
std::vector<std::uint8_t> ConstruireBloc(const std::vector<std::uint8_t>& image,
                                         const TAnnexesBloc& annexes, const TypeVersion& version);

// The block of a version for a base's parameters, what it carries besides
// the record empty (zero times, sequences and settings; no logo).
std::vector<std::uint8_t> BlocDeParametres(const TypeInfosBase& infos, const TypeVersion& version);

TypeVersion V(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

// A bitmap file of 24-bit pixels made from the format itself (file header,
// information header, rows from the bottom up padded to 4 bytes), each
// pixel's colour taken from the seed.
std::vector<std::uint8_t> ImageBMP(std::int32_t largeur, std::int32_t hauteur, std::uint8_t graine);

}  // namespace zem::tests
