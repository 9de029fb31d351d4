/*
 * Builds the small school shared by the table tests, and single records for tests that need just
 * one. The makers work through each table's unit: they fill or create its current record, then
 * return its number, with 0 for a refusal. That current record is shared state, so a maker moves
 * it and a caller must keep the number rather than count on the position. Other helpers damage a
 * reference on purpose, run the checks of the class tables and list record numbers or message
 * texts.
 */
#include "EcoleDeTest.h"

#include <cstring>

#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/Xi.h"

namespace zem::tests {

namespace {

std::uint32_t Partie(const char* nom, std::uint32_t classe, std::uint32_t partition) {
  return WinPartieDeClasse::CreerPartieDeClasse(nom, classe, partition, false)
             ? WinPartieDeClasse::Unite().NumeroCourant()
             : 0;
}

std::uint32_t Partition(const char* nom, std::uint32_t classe) {
  return WinPartition::CreerPartition(nom, classe, false) ? WinPartition::Unite().NumeroCourant()
                                                          : 0;
}

std::uint32_t Classe(const char* nom) {
  return WinClasse::CreerClasse(nom) ? WinClasse::Unite().NumeroCourant() : 0;
}

std::uint32_t Groupe(const char* nom) {
  return WinGroupe::CreerGroupe(nom) ? WinGroupe::Unite().NumeroCourant() : 0;
}

}  // namespace

// Goes from owners to dependents, since partitions need their class, parts need their partition,
// and links need both ends. A refused record leaves 0 in its field and the next steps are still
// tried.
bool EcoleDeTest::Construire() {
  namespace C = WinRelationGroupeComposante;
  c6A = Classe("6A");
  c5B = Classe("5B");
  langues = Partition("Langues", c6A);
  demi = Partition("Demi", c6A);
  anglais = Partie("Anglais", c6A, langues);
  allemand = Partie("Allemand", c6A, langues);
  g1 = Partie("G1", c6A, demi);
  g2 = Partie("G2", c6A, demi);
  euro = Groupe("Euro");
  soutien = Groupe("Soutien");
  // The numbers are tested first, so no link is attempted with a 0. Euro then mixes a whole class,
  // 5B, with a part of 6A, while Soutien holds only G1.
  return c6A && c5B && langues && demi && anglais && allemand && g1 && g2 && euro && soutien &&
         C::CreerRelationGroupeComposante(euro, c5B, C::GenreClasse) &&
         C::CreerRelationGroupeComposante(euro, anglais, C::GenrePartie) &&
         C::CreerRelationGroupeComposante(soutien, g1, C::GenrePartie);
}

std::uint32_t DivisionGEPDeTest(const char* nom) {
  TDivisionGEP& d = *WinDivisionGEP::Unite().Tampon();
  // Clears what the buffer held from the record read before, which would otherwise go into the new
  // one.
  WinDivisionGEP::InitialiserDivisionGEP(d);
  d.Nom = nom;
  return WinDivisionGEP::InsererDivisionGEPCourante() ? WinDivisionGEP::Unite().NumeroCourant() : 0;
}

// Works on the current course, so it must follow its creation or a move to it. A course that is
// not Enseignement is written back with its fields unchanged.
bool CoursSainCourant() {
  TCours& c = *WinCours::Unite().Tampon();
  if (WinCours::Unite().NumeroCourant() == 0) return false;
  if (c.StatutCours == WinCours::Enseignement) {
    c.Duree = 2;
    c.Place = WinCours::PlaceNonPlace();
    c.Etat = WinCours::NonPlace;
    c.Periode = WinFrequence::SemaineAB;
    c.DomaineCours = TypeDomaineHebdomadaire{};
    // Depends on the course's calendar, which is read here and not set: it must have its final
    // value before the call.
    c.DomainePotentiel = WinPeriode::SemainesDesPeriodesRencontrees(
        TypeDomaineHebdomadaire::Intervalle(1, 52), c.Calendrier);
  }
  return Xi::Modifier(WinCours::Unite().Handle());
}

// Writes through the store and not through the table's own operations, so the bad reference gets
// in. The offset counts bytes from the start of the record and must leave room for four.
bool AbimerReference(std::string_view table, std::uint32_t numero, std::uint32_t decalage) {
  TUniteTable* u = UniteTable::Trouver(table);
  if (!u || !u->AllerA(numero)) return false;
  const std::uint32_t perdu = 99;
  // Copied as bytes, so the offset need not be aligned.
  std::memcpy(static_cast<std::uint8_t*>(u->Handle()) + decalage, &perdu, sizeof perdu);
  return Xi::Modifier(u->Handle());
}

std::uint32_t CalendrierDeTest(const char* nom, std::uint32_t rang) {
  return WinCalendrier::CreerCalendrier(nom, WinCalendrier::ModelePersonnalise, rang)
             ? WinCalendrier::Unite().NumeroCourant()
             : 0;
}

std::uint32_t EtablissementDeTest(std::int32_t rang) {
  // Its number in the national directory, unique, told apart from the main one's.
  const bool cree = WinEtablissement::Unite().Creer([&](void* a) {
    TEtablissement& e = *static_cast<TEtablissement*>(a);
    e.RangEtablissement = rang;
    // Rank 2 gives 0750002, so different ranks give different numbers.
    e.NumeroRNE = "075000" + std::to_string(rang);
  });
  return cree ? WinEtablissement::Unite().NumeroCourant() : 0;
}

std::uint32_t EleveDeTest(const char* nom, const char* prenom, TDateTime date) {
  TEleve& e = *WinEleve::Unite().Tampon();
  WinEleve::InitialiserEleve(e);
  e.Nom = nom;
  e.Prenom = prenom;
  e.Date = date;
  return WinEleve::InsererEleveCourant() ? WinEleve::Unite().NumeroCourant() : 0;
}

// Gives all the messages from the first at each call, unlike BaseCalendrier::Messages, which gives
// only the new ones.
std::vector<std::string> TextesAffiches(const ReponsesScriptees& reponses) {
  std::vector<std::string> textes;
  for (const MessageRecu& m : reponses.MessagesAffiches()) textes.push_back(m.Texte);
  return textes;
}

bool TablesDesClassesCorrectes() {
  // The check stands to the left of the && below, so it runs for every table even after one has
  // failed.
  bool correctes = true;
  for (const char* table :
       {"GROUPE", "CLASSE", "PARTITION", "PARTIEDECLASSE", "RELATIONGROUPECOMPOSANTE",
        "RELATIONPARTIESDECLASSE", "RELATIONGROUPEMATIERE"})
    correctes = UniteTable::Trouver(table)->VerifierTable(false, false) && correctes;
  return correctes;
}

// The name must be that of a declared table. Numbers come in the order of the walk, and an empty
// table gives an empty list.
std::vector<std::uint32_t> Numeros(const std::string& table) {
  std::vector<std::uint32_t> numeros;
  TUniteTable* u = UniteTable::Trouver(table);
  u->Parcourir(0, [&] {
    numeros.push_back(u->NumeroCourant());
    return false;
  });
  return numeros;
}

}  // namespace zem::tests
