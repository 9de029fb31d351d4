/*
 * Builds the table of a session's meetings, with a column per teacher and a row per student and
 * parents, and gives the texts and rulings used to show it. The columns are made and ordered
 * first, because each row stores its meetings as (column, meeting) pairs that refer to that order.
 * The pairs are sorted once the meetings have been walked, which lets a cell be found by binary
 * search. Columns and rows come from the same walk with the same class filter, so the two always
 * agree.
 */
#include "features/meetings/WinTableRencontre.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "features/meetings/WinAffSessionRencontre.h"
#include "model/meetings/WinRelationRencontreResponsable.h"
#include "model/meetings/WinRencontre.h"
#include "framework/TexteLocale.h"
#include "model/relations/WinRelationSessionRencontreProfSalle.h"
#include "model/relations/WinResponsable.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/Xi.h"

namespace zem {

std::vector<std::uint32_t> TLigneTableRencontre::RencontresDeLaColonne(
    std::uint32_t colonne) const {
  std::vector<std::uint32_t> v;
  // Meeting 0 makes the search stop at the column's first pair. With (0,41), (2,17), (2,30) and
  // (3,8), column 2 gives 17 and 30, and column 1 gives nothing.
  auto it = std::lower_bound(Rencontres.begin(), Rencontres.end(),
                             std::pair<std::uint32_t, std::uint32_t>{colonne, 0});
  for (; it != Rencontres.end() && it->first == colonne; ++it) v.push_back(it->second);
  return v;
}

namespace WinTableRencontre {

namespace {

namespace R = WinRencontre;

// Calls f for every meeting of the session (of the class when not 0), in
// the order of the session's index.
template <class F>
void PourLesRencontres(std::uint32_t session, std::uint32_t classe, F&& f) {
  const auto vue = R::Unite().Vue();
  auto c = vue.Depuis(R::IndexSession,
                      [&](TRencontre& k) { k.PointeurSessionRencontre = session; });
  // The index groups the meetings by session, so the walk ends at the first one of another
  // session. The class has no part in that order and is tested on each meeting.
  for (; c.Valide() && c->PointeurSessionRencontre == session; c.Suivant()) {
    if (classe != 0 && c->PointeurClasse != classe) continue;
    f(c.Numero(), *c);
  }
}

std::int32_t Rang(const void* handle, std::uint32_t numero, std::uint32_t index) {
  return static_cast<std::int32_t>(Xi::RangDe(const_cast<void*>(handle), numero, index));
}

}  // namespace

// Collects the teachers of the walked meetings, once each, then sorts them by rank. Without
// parSalle the room's rank is left untouched, so the teacher's rank decides the order.
std::vector<TColonneProfesseurRencontre> ColonnesProfesseurs(std::uint32_t session,
                                                             std::uint32_t classe,
                                                             bool parSalle) {
  std::vector<std::uint32_t> profs;
  PourLesRencontres(session, classe, [&](std::uint32_t, const TRencontre& r) {
    profs.push_back(r.PointeurProfesseur);
  });
  std::sort(profs.begin(), profs.end());
  // unique only drops neighbours, hence the sort before it.
  profs.erase(std::unique(profs.begin(), profs.end()), profs.end());
  std::vector<TColonneProfesseurRencontre> colonnes;
  colonnes.reserve(profs.size());
  const void* hProfs = WinProfesseur::Unite().Handle();
  const void* hSalles = WinSalle::Unite().Handle();
  for (const std::uint32_t p : profs) {
    TColonneProfesseurRencontre c;
    c.Professeur = p;
    c.RangProfesseur = Rang(hProfs, p, WinProfesseur::IndexNoms);
    c.Salle = WinRelationSessionRencontreProfSalle::SalleDuProfesseurDansSession(p, session);
    if (parSalle) c.RangSalle = Rang(hSalles, c.Salle, WinSalle::IndexNom);
    colonnes.push_back(c);
  }
  std::sort(colonnes.begin(), colonnes.end(), [](const auto& a, const auto& b) {
    // The teacher's number comes last to settle equal ranks, so the order is the same from one
    // call to the next.
    return std::tie(a.RangSalle, a.RangProfesseur, a.Professeur) <
           std::tie(b.RangSalle, b.RangProfesseur, b.Professeur);
  });
  return colonnes;
}

// Counts the neighbours with the same room rank on one side, column i left out. It needs the
// columns sorted by room: with ranks 3, 3, 3 and 5, column 0 has 2 after it and none before.
std::int32_t NombreDeColonnesMemeSalle(const std::vector<TColonneProfesseurRencontre>& colonnes,
                                       std::size_t i, bool arriere) {
  if (i >= colonnes.size()) return 0;
  const std::int32_t rang = colonnes[i].RangSalle;
  std::int32_t n = 0;
  if (arriere) {
    for (std::size_t j = i; j > 0 && colonnes[j - 1].RangSalle == rang; --j) ++n;
  } else {
    for (std::size_t j = i + 1; j < colonnes.size() && colonnes[j].RangSalle == rang; ++j) ++n;
  }
  return n;
}

std::string NomEleveLigne(std::uint32_t eleve) {
  const TEleve* e = WinEleve::Unite().Vue().Si(eleve);
  if (!e) return {};
  std::string t = e->Nom.str();
  t += ' ';
  t += e->Prenom.str();
  // The limit includes the space between the names. ConstruireTable sorts on this shortened text,
  // so names that differ only beyond it count as equal there.
  return t.substr(0, 25);
}

std::string NomResponsableLigne(std::uint32_t responsable) {
  const TResponsable* r = WinResponsable::Unite().Vue().Si(responsable);
  if (!r) return {};
  std::string t = r->Nom.str();
  t += ' ';
  t += r->Prenoms.str();
  return t.substr(0, 20);
}

// Makes the table in one walk of the meetings: each finds or opens its row, then adds its pair to
// it. The positions kept in ligneDe hold only until the rows are sorted, after the walk.
TTableRencontres ConstruireTable(std::uint32_t session, std::uint32_t classe, bool parSalle) {
  TTableRencontres t;
  t.Colonnes = ColonnesProfesseurs(session, classe, parSalle);
  std::map<std::uint32_t, std::uint32_t> colonneDe;
  for (std::size_t i = 0; i < t.Colonnes.size(); ++i)
    colonneDe[t.Colonnes[i].Professeur] = static_cast<std::uint32_t>(i);
  // A row per (student, parents met together): a meeting belongs to the row
  // of exactly its own parents.
  std::map<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>, std::size_t> ligneDe;
  const auto liens = WinRelationRencontreResponsable::Unite().Vue();
  PourLesRencontres(session, classe, [&](std::uint32_t numero, const TRencontre& r) {
    std::uint32_t p[2] = {0, 0};
    int n = 0;
    auto c = liens.Depuis(WinRelationRencontreResponsable::IndexRencontre,
                          [&](TRelationRencontreResponsable& k) { k.Rencontre = numero; });
    for (; c.Valide() && c->Rencontre == numero; c.Suivant())
      if (n < 2) p[n++] = c->Responsable;
    const auto cle = std::make_tuple(r.PointeurEleve, p[0], p[1]);
    // The size before insertion is the position the new row will take. For a known key, emplace
    // changes nothing and gives back the earlier position.
    auto [it, nouvelle] = ligneDe.emplace(cle, t.Lignes.size());
    if (nouvelle) {
      TLigneTableRencontre l;
      l.Eleve = r.PointeurEleve;
      l.Responsable1 = p[0];
      l.Responsable2 = p[1];
      l.NomEleve = NomEleveLigne(l.Eleve);
      l.NomResponsable1 = NomResponsableLigne(p[0]);
      l.NomResponsable2 = NomResponsableLigne(p[1]);
      t.Lignes.push_back(std::move(l));
    }
    // The teacher is always found, since the columns were made from the same meetings; the
    // operator[] therefore inserts nothing.
    t.Lignes[it->second].Rencontres.emplace_back(colonneDe[r.PointeurProfesseur], numero);
  });
  // RencontresDeLaColonne depends on this order.
  for (auto& l : t.Lignes) std::sort(l.Rencontres.begin(), l.Rencontres.end());
  std::sort(t.Lignes.begin(), t.Lignes.end(), [](const auto& a, const auto& b) {
    if (const int c = ComparerTexteLocale(a.NomEleve, b.NomEleve, true)) return c < 0;
    if (const int c = ComparerTexteLocale(a.NomResponsable1, b.NomResponsable1, true)) return c < 0;
    // The record numbers separate namesakes, and keep the order fixed when names are equal.
    return std::tie(a.Eleve, a.Responsable1, a.Responsable2) <
           std::tie(b.Eleve, b.Responsable1, b.Responsable2);
  });
  return t;
}

std::string TexteCellule(const std::vector<std::uint32_t>& rencontres) {
  std::string t;
  const auto vue = R::Unite().Vue();
  for (const std::uint32_t n : rencontres) {
    const TRencontre* r = vue.Si(n);
    // Leaves out deleted and unplaced meetings, and places outside 0 to PasDePlace - 1. A cell
    // with none left is empty, and the separator only comes between two times.
    if (!r || !R::EstPlacee(r->Etat) || r->Place < 0 || r->Place >= R::PasDePlace) continue;
    if (!t.empty()) t += " / ";
    t += WinAffSessionRencontre::TexteHeure(r->Place);
  }
  return t;
}

int SeparateurPlanning(std::int32_t debut, std::int32_t y) {
  // The second modulo keeps the offset within 0 to 14 for a negative start: -2 gives 13.
  const std::int32_t o = ((debut % 15) + 15) % 15;
  // Multiples of 15 are tested first because they are multiples of 5 too. With a start of 487 the
  // offset is 7, so y = 8 gives 0, y = 3 gives 1 and y = 4 gives 2.
  if ((y + o) % 15 == 0) return 0;
  return (y + o) % 5 == 0 ? 1 : 2;
}

bool FinDHeure(std::int32_t m, std::int32_t debut, std::int32_t duree) {
  // True on the last minute of an hour, except where the range itself ends. From 480 over 120
  // minutes, 539 is true and 599 is false.
  return (m + 1) % 60 == 0 && m != debut + duree - 1;
}

}  // namespace WinTableRencontre
}  // namespace zem
