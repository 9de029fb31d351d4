#include "model/resources/TablesBrutes.h"

#include <cstring>
#include <vector>

#include "model/UniteTable.h"
#include "store/OctetsFichier.h"

namespace zem::TablesBrutes {

namespace {

// A record of a table kept as bytes: its Position, then the file record.
constexpr std::uint32_t DebutFichier = 4;

// The file bytes of a record of a table kept as bytes, at least `taille`
// long; empty when the number is no record (or the table is built).
std::vector<std::uint8_t> OctetsBruts(const char* table, std::uint32_t numero,
                                      std::uint32_t taille) {
  TUniteTable* u = UniteTable::Trouver(table);
  if (!u || !u->Brute() || u->Description().TailleArticle < DebutFichier + taille) return {};
  std::vector<std::uint8_t> article(u->Description().TailleArticle);
  if (numero == 0 || !u->CopierArticle(numero, article.data())) return {};
  return std::vector<std::uint8_t>(article.begin() + DebutFichier, article.end());
}

std::int32_t Entier(const std::vector<std::uint8_t>& f, std::size_t position) {
  return static_cast<std::int32_t>(OctetsFichier::Lire32(&f[position]));
}

double Reel(const std::vector<std::uint8_t>& f, std::size_t position) {
  double r;
  std::memcpy(&r, &f[position], sizeof r);
  return r;
}

}  // namespace

bool InfosSessionConseil(std::uint32_t session, TInfosSessionConseil& infos) {
  const std::vector<std::uint8_t> f = OctetsBruts("SESSIONCONSEIL", session, 68);
  if (f.empty()) return false;
  infos.DateDebut = Reel(f, 32);
  infos.DateFin = Reel(f, 40);
  // The days of a session are counted from its dates: a session whose dates
  // are none the program handles (as the file gave them) cannot be read.
  if (!DateGeree(infos.DateDebut) || !DateGeree(infos.DateFin)) return false;
  infos.PlaceRelativeAZem = Entier(f, 48);
  infos.PlacesParHeure = Entier(f, 52);
  infos.DureeParJour = Entier(f, 56);
  infos.JoursDansSession = Entier(f, 60);
  infos.PlacesDansSession = Entier(f, 64);
  return true;
}

std::uint32_t SessionConseilCourante() {
  TUniteTable* u = UniteTable::Trouver("SESSIONCONSEIL");
  return u && u->Handle() ? u->NumeroCourant() : 0;
}

std::uint32_t SessionDuConseilDeClasse(std::uint32_t conseil) {
  const std::vector<std::uint8_t> f = OctetsBruts("CONSEILDECLASSE", conseil, 8);
  TUniteTable* sessions = UniteTable::Trouver("SESSIONCONSEIL");
  if (f.empty() || !sessions) return 0;
  return sessions->NumeroDIdent(OctetsFichier::Lire32(&f[4]));
}

}  // namespace zem::TablesBrutes
