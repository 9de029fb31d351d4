/*
 * Builds the class descriptors and fixture methods that the article tests share. A property table
 * gives each field its name, type and rank, a descriptor ties that table to a parent class, and
 * ClasseArticle() leads an article back to its descriptor. Two descriptor classes adjust what they
 * inherit, one adding an index, the other marking fields. Eleves then fills and reads a pupils'
 * table through them.
 */
#include "ClassesDeTest.h"

namespace zem::tests {

namespace {
// The last number is the field's rank, the one the accessors use: LireEntier(1) reads Age.
const TInfoPropriete ProprietesEleve[] = {
    {"Nom", "string", tkLString, nullptr, 0},        {"Age", "Integer", tkInteger, nullptr, 1},
    {"Inscrit", "Boolean", tkEnumeration, nullptr, 2}, {"Moyenne", "Double", tkFloat, nullptr, 3},
    {"Naissance", "TDateTime", tkFloat, nullptr, 4}, {"Code", "Cardinal", tkInteger, nullptr, 5},
};
// Ranks go on after the six inherited fields, 0 to 5, so this one is 6.
const TInfoPropriete ProprietesInterne[] = {{"Chambre", "Integer", tkInteger, nullptr, 6}};
const TInfoPropriete ProprietesInscription[] = {
    {"Eleve", "TEleveTest", tkClass, &ClasseTEleveTest, 0},
    {"NomEleve", "string", tkLString, nullptr, 1},
};
const TInfoPropriete ProprietesLien[] = {{"Cible", "TEleveTest", tkClass, &ClasseTEleveTest, 0}};
}  // namespace

const TClasseEleveTest ClasseTEleveTest{"TEleveTest", &ClasseTArticle, ProprietesEleve, 6};
const TClasseArticleDe<TInterneTest> ClasseTInterneTest{"TInterneTest", &ClasseTEleveTest,
                                                        ProprietesInterne, 1};
const TClasseArticleDe<TExterneTest> ClasseTExterneTest{"TExterneTest", &ClasseTEleveTest};
const TClasseArticleDe<TVideTest> ClasseTVideTest{"TVideTest", &ClasseTArticle};
const TClasseInscriptionTest ClasseTInscriptionTest{"TInscriptionTest", &ClasseTArticle,
                                                    ProprietesInscription, 2};
const TClasseArticleDe<TLienTest> ClasseTLienTest{"TLienTest", &ClasseTArticle, ProprietesLien, 1};

const TClasseArticle& TEleveTest::ClasseArticle() const { return ClasseTEleveTest; }
const TClasseArticle& TInterneTest::ClasseArticle() const { return ClasseTInterneTest; }
const TClasseArticle& TExterneTest::ClasseArticle() const { return ClasseTExterneTest; }
const TClasseArticle& TVideTest::ClasseArticle() const { return ClasseTVideTest; }
const TClasseArticle& TInscriptionTest::ClasseArticle() const { return ClasseTInscriptionTest; }
const TClasseArticle& TLienTest::ClasseArticle() const { return ClasseTLienTest; }

void TClasseEleveTest::DefinirIndex(TTable& table) const {
  table.AjouterIndex("ParNom", {0, 0, 0}, ruiCleUnique);
}

std::unique_ptr<TListeChampsPublies> TClasseInscriptionTest::ListeChampsPublies() const {
  auto liste = TClasseArticleDe::ListeChampsPublies();
  liste->Champ(0)->ReferenceIndexee = true;
  liste->Champ(0)->ReferenceNulle = true;
  // The path {0, 0} goes through Eleve, field 0 here, to Nom, field 0 of the pupil.
  liste->Champ(1)->SetInfosAcces(std::make_unique<TInfosAcces>(std::vector<int>{0, 0}));
  return liste;
}

std::uint32_t Eleves::Ajouter(const std::string& nom, int age) {
  auto* a = static_cast<TEleveTest*>(ClasseTEleveTest.ArticleTransitoire(nullptr, AucuneLigne));
  a->SetNom(nom);
  a->SetAge(age);
  const std::uint32_t numero = table->Inserer(*a);
  // The row has its number by now, so the transient article can go back.
  a->Liberer();
  return numero;
}

std::string Eleves::Nom(std::uint32_t numero) {
  return static_cast<TEleveTest*>(table->Article(numero))->Nom();
}

std::vector<std::string> Eleves::Ordre(std::uint32_t index) {
  std::vector<std::string> r;
  for (std::uint32_t rang = 1;; ++rang) {
    const std::uint32_t numero = table->NumeroAuRang(rang, index);
    // Ranks start at 1 and AucuneLigne marks the end, so an empty table gives an empty list.
    if (numero == AucuneLigne) break;
    r.push_back(Nom(numero));
  }
  return r;
}

}  // namespace zem::tests
