#include "TablePersonnes.h"

#include <utility>

#include "model/resources/WinCivilite.h"
#include "store/Xi.h"

namespace zem::tests::Personnes {

namespace {

TDescriptionTable Description() {
  TDescripteur<TPersonne> t("PERSONNE", CodeTable, "Personne", "Personne", "la personne");
  t.Reference(&TPersonne::Civilite, "NumeroCivilite", &WinCivilite::Table, false, ChampCivilite);
  t.Reference(&TPersonne::Parrain, "NumeroParrain", &Table, true, ChampParrain);
  t.Disposition(32)
      .Champ(&TPersonne::Ident, 0)
      .Champ(&TPersonne::Nom, 4)
      .Champ(&TPersonne::Civilite, 16)
      .Champ(&TPersonne::Parrain, 20)
      .Champ(&TPersonne::Age, 24)
      .Champ(&TPersonne::Extrait, 28);
  t.Disposition(24, AvantVersion(11))
      .Champ(&TPersonne::Ident, 0)
      .Champ(&TPersonne::Nom, 4, 13)
      .Champ(&TPersonne::Civilite, 20)
      .Constante(&TPersonne::Age, 18);
  t.DispositionCourante().ApresLectureArticle = [](const void*, void*, std::int32_t, std::int32_t) {
    ++PassagesAncienneDisposition;
  };
  t.Index(true).Segment(&TPersonne::Nom, Comparai::ComparaisonString);
  t.Index(false).Segment(&TPersonne::Civilite, Comparai::ComparaisonCardinaux);
  t.Decrire("Nom", &TPersonne::Nom)
      .Decrire("Civilite", &TPersonne::Civilite)
      .Decrire("Parrain", &TPersonne::Parrain)
      .Decrire("Age", &TPersonne::Age)
      .DecrireBooleen("Extrait", &TPersonne::Extrait);
  t.D.ChampsIdentification = {DecrireNom};
  t.D.ChampsLibelle = {DecrireNom};
  t.D.ChampsModifiablesParDefaut = {ChampAge};
  t.D.ChampExtraction = offsetof(TPersonne, Extrait);
  t.D.Initialiser = [](void* a) {
    static_cast<TPersonne*>(a)->Civilite = WinCivilite::NumeroCiviliteParDefaut();
  };
  t.D.CreerParDefaut = [] { Creer("", WinCivilite::NumeroCiviliteParDefaut()); };
  t.D.EstParDefaut = [](const void* a) { return static_cast<const TPersonne*>(a)->Nom.empty(); };
  t.D.AllerAuParDefaut = [] {
    Unite().Tampon()->Nom = "";
    return Unite().ChercherExact(3);
  };
  // Bit 1: godparent of a person.
  t.D.Utilisations.push_back({1, [] {
                                const std::uint32_t moi = Unite().NumeroCourant();
                                bool filleul = false;
                                Unite().Parcourir(
                                    0, [&] { return filleul = Unite().Tampon()->Parrain == moi; });
                                return filleul;
                              }});
  return std::move(t).Description();
}

}  // namespace

TTableDe<TPersonne>& Unite() {
  static TTableDe<TPersonne> unite(Description());
  return unite;
}

TUniteTable& Table() { return Unite(); }

std::uint32_t Creer(const char* nom, std::uint32_t civilite, std::uint32_t parrain,
                    std::int32_t age) {
  const bool ok = Unite().Creer([&](void* a) {
    auto* p = static_cast<TPersonne*>(a);
    p->Nom = nom;
    p->Civilite = civilite;
    p->Parrain = parrain;
    p->Age = age;
  });
  return ok ? Unite().NumeroCourant() : 0;
}

TPersonne Article(std::uint32_t numero) {
  TPersonne p{};
  Unite().AppliquerA(numero, [&] {
    p = *Unite().Tampon();
    return true;
  });
  return p;
}

}  // namespace zem::tests::Personnes
