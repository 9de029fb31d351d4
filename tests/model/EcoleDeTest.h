#pragma once
// A small school for the tests of classes, parts of classes and groups, in
// the current base:
//   class 6A, partitions "Langues" (parts Anglais, Allemand) and "Demi"
//   (parts G1, G2); class 5B, without partition;
//   group Euro: class 5B and part Anglais (a group across classes);
//   group Soutien: part G1.
// The parts of two partitions of 6A are linked both ways as they are made.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "BaseDeTest.h"
#include "framework/DateHeure.h"
#include "generateur/Generateur.h"
#include "model/UniteTable.h"
#include "model/WinTraitement.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {

struct EcoleDeTest {
  std::uint32_t c6A = 0, c5B = 0;
  std::uint32_t langues = 0, demi = 0;
  std::uint32_t anglais = 0, allemand = 0, g1 = 0, g2 = 0;
  std::uint32_t euro = 0, soutien = 0;

  // Builds the school; false when a record could not be made.
  bool Construire();
};

// The tests on that school, in a new base with scripted answers; a test
// leaves no change open.
class SurEcoleDeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    ASSERT_TRUE(e_.Construire());
  }
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }
  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }
  // The texts of the messages shown so far.
  std::vector<std::string> Textes() const {
    std::vector<std::string> t;
    for (const MessageRecu& m : reponses_.MessagesAffiches()) t.push_back(m.Texte);
    return t;
  }

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  EcoleDeTest e_;
};

// A calendar of that name (of the custom model) and rank; an establishment
// of that rank (other than the main one's). Its number; 0 when refused.
std::uint32_t CalendrierDeTest(const char* nom, std::uint32_t rang);
std::uint32_t EtablissementDeTest(std::int32_t rang);
// A GEP division (not a part) of that name in the main establishment; its
// number, 0 when refused.
std::uint32_t DivisionGEPDeTest(const char* nom);
// A student of that name and date of birth; its number, 0 when refused.
std::uint32_t EleveDeTest(const char* nom, const char* prenom, TDateTime date = 0);
// The current course made a sound unplaced one: a teaching course takes a
// duration, the place of no place, every week of its calendar's periods and
// both weeks of the fortnight. False when the store refuses it.
bool CoursSainCourant();

// A record of a table as a damaged base may hold it: its reference at that
// offset set to a number that is no record. False when not done.
bool AbimerReference(std::string_view table, std::uint32_t numero, std::uint32_t decalage);

// The texts of the messages shown so far.
std::vector<std::string> TextesAffiches(const ReponsesScriptees& reponses);
// The built tables of the current base whose check, without correcting nor
// telling, fails.
using generateur::TablesIncorrectes;
// Every table of classes, parts and groups checked without correcting nor
// telling: true when all hold.
bool TablesDesClassesCorrectes();

// A copy of a record (zeros for a number that is no record).
template <class R>
R Article(TTableDe<R>& table, std::uint32_t numero) {
  return table.DeLArticle(numero, [&] { return *table.Tampon(); });
}

// The record numbers of a table's records, in record order.
std::vector<std::uint32_t> Numeros(const std::string& table);

}  // namespace zem::tests
