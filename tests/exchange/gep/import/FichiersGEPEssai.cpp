/*
 * Builds dBase files in memory, writes them to disk and sets their modification time, so tests can
 * lay out a GEP folder. The fixture puts the shared GEPStruc and GEPdeDBF state around a new base
 * before a test and resets it afterwards.
 */
#include "FichiersGEPEssai.h"

#include <utime.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include "exchange/gep/import/GEPdeDBF.h"
#include "framework/PagesDeCode.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/relations/WinReseau.h"
#include "store/NetBase.h"
#include "store/WinBase.h"
#include "support/Octets.h"

namespace zem::tests {

void EcrireFichierGEP(const std::string& chemin, const std::vector<TColonneGEP>& colonnes,
                      const std::vector<std::vector<std::string>>& lignes) {
  // Starts at 1 for the flag byte that opens a record: columns of 8 and 30 give 39.
  int taille = 1;
  for (const auto& c : colonnes) taille += c.Longueur;
  EcritureOctets o;
  o.u8(3).u8(95).u8(4).u8(28);
  o.u32(static_cast<std::uint32_t>(lignes.size()));
  // A 32-byte header, 32 bytes per column and the two closing bytes: two columns give 98.
  o.u16(static_cast<std::uint32_t>(32 + 32 * colonnes.size() + 2));
  o.u16(static_cast<std::uint32_t>(taille));
  o.zeros(20);
  for (const auto& c : colonnes) {
    for (std::size_t i = 0; i < 11; ++i) o.u8(i < c.Nom.size() ? static_cast<std::uint8_t>(c.Nom[i]) : 0);
    o.u8(static_cast<std::uint8_t>(c.Type)).zeros(4).u8(static_cast<std::uint32_t>(c.Longueur));
    o.u8(0).zeros(14);
  }
  o.u8(0x0D).u8(0);
  std::string s(o.o.begin(), o.o.end());
  for (const auto& l : lignes) {
    // A blank flag marks the record as live, not deleted.
    s += ' ';
    for (std::size_t i = 0; i < colonnes.size(); ++i) {
      // The files hold CP850 text.
      std::string v = PagesDeCode::Convertir(i < l.size() ? l[i] : std::string(), 1252, PagesDeCode::CP_OEM);
      const auto n = static_cast<std::size_t>(colonnes[i].Longueur);
      // Cut after conversion, so the length counts CP850 bytes; a missing value becomes blanks.
      v.resize(std::min(v.size(), n));
      const std::string blancs(n - v.size(), ' ');
      s += colonnes[i].Type == 'N' ? blancs + v : v + blancs;
    }
  }
  s += '\x1A';
  std::filesystem::create_directories(std::filesystem::path(chemin).parent_path());
  std::ofstream f(chemin, std::ios::binary);
  f << s;
}

void DaterFichier(const std::string& chemin, TDateTime date) {
  int a = 0, m = 0, j = 0, h = 0, mi = 0, se = 0, ms = 0;
  DecodeDate(date, a, m, j);
  DecodeTime(date, h, mi, se, ms);
  std::tm t{};
  t.tm_year = a - 1900;
  t.tm_mon = m - 1;
  t.tm_mday = j;
  t.tm_hour = h;
  t.tm_min = mi;
  t.tm_sec = se;
  // Lets mktime decide whether summer time applies to this local time.
  t.tm_isdst = -1;
  utimbuf u{};
  u.actime = u.modtime = std::mktime(&t);
  ::utime(chemin.c_str(), &u);
}

void SurBaseGEP::SetUp() {
  WinBase::Services.DeclarerTables = &WinReseau::DeclarerTables;
  generateur::NouvelleBase(0);
  // Both members are references, so these assignments change the GEPStruc globals themselves.
  operation_ = GEPStruc::OperationPrevisionnel;
  disposition_ = GEPStruc::DispositionComplete;
  // A highest service number already noted, which the readers only raise.
  Infos().DernierNumeroServiceGEP = 99;
  GEPdeDBF::DefinirEtablissementImport(0);
}

void SurBaseGEP::TearDown() {
  // Drops callbacks a test installed, whose lambdas would otherwise still answer in the next one.
  GEPdeDBF::Services = {};
  operation_ = 0;
  disposition_ = GEPStruc::DispositionComplete;
  GEPdeDBF::LibererCatalogueGEP();
  GEPdeDBF::DefinirEtablissementImport(0);
  generateur::LibererBase(0);
  NetBase::BaseCourante = 0;
}

std::string SurBaseGEP::Chemin(const std::string& relatif) const { return dossier_.fichier(relatif); }

}  // namespace zem::tests
