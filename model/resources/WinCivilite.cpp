#include "model/resources/WinCivilite.h"

#include <utility>

#include "framework/Traduction.h"
#include "model/WinTranslation.h"
#include "store/Xi.h"

namespace zem::WinCivilite {

namespace {

const Traduction::TTexte Textes[] = {
    {"WinCivilite/DefautM", "M."},
    {"WinCivilite/DefautMlle", "Mlle"},
    {"WinCivilite/DefautMme", "Mme"},
    {"WinCivilite/DefautMEtMme", "M.Mme"},
};

constexpr std::uint32_t IndexLibelle = 3;

TDescriptionTable Description() {
  TDescripteur<TCivilite> t("CIVILITE", CodeTable, "Civilité", "Civilite", "la civilité");
  t.Disposition(TailleFichier).Champ(&TCivilite::Ident, 0).Champ(&TCivilite::Libelle, 4);
  t.Index(true).Segment(&TCivilite::Libelle, Comparai::ComparaisonString);
  t.Decrire("Libelle", &TCivilite::Libelle);
  t.D.ChampsLibelle = {3};
  t.D.CreerParDefaut = [] {
    CreerCivilite("");
    for (const char* cle : {"WinCivilite/DefautM", "WinCivilite/DefautMlle",
                            "WinCivilite/DefautMme", "WinCivilite/DefautMEtMme"})
      CreerCivilite(Traduction::Traduire(cle));
  };
  t.D.EstParDefaut = [](const void* a) {
    return static_cast<const TCivilite*>(a)->Libelle.empty();
  };
  t.D.AllerAuParDefaut = [] { return AllerALaCiviliteDeLibelle(""); };
  t.D.LireAncienFormat = [](TFluxFichier& flux, std::uint32_t nombre, bool stocker) {
    LireCivilitesAncienFormat(flux, nombre, stocker);
  };
  return std::move(t).Description();
}

}  // namespace

TTableDe<TCivilite>& Unite() {
  static TTableDe<TCivilite> unite(Description());
  return unite;
}

TUniteTable& Table() { return Unite(); }

void DeclarerTableCivilite() { Unite().Declarer(); }
void DefinirIndexCivilite() { Unite().DefinirIndex(); }
bool FixerDernierIdentCivilite(std::uint32_t valeur) { return Unite().FixerDernierIdent(valeur); }
bool DernierIdentCivilite(std::uint32_t& valeur) { return Unite().LireDernierIdent(valeur); }
void InitialiserCivilite(TCivilite& article) { Unite().Initialiser(&article); }
void CreerCivilitesParDefaut() { Unite().CreerParDefaut(); }
bool AllerALaCiviliteParDefaut() { return AllerALaCiviliteDeLibelle(""); }
std::uint32_t NumeroCiviliteParDefaut() { return Unite().NumeroParDefaut(); }
bool AllerALaCiviliteDIdent(std::uint32_t ident) { return Unite().AllerADIdent(ident); }
bool AllerALaCiviliteDePosition(std::int32_t position) {
  return Unite().AllerADePosition(position);
}
std::uint32_t IdentCivilite(std::uint32_t numero) { return Unite().Ident(numero); }
std::uint32_t NumeroCiviliteDIdent(std::uint32_t ident) { return Unite().NumeroDIdent(ident); }
bool ExisteCivilite(std::uint32_t numero) { return Unite().Existe(numero); }
bool ExisteCiviliteDIdent(std::uint32_t ident) { return Unite().ExisteIdent(ident); }
std::uint32_t NombreDeCivilites() { return Unite().Nombre(); }
bool InsererCiviliteCourante() { return Unite().InsererCourant(); }
bool VerifierCiviliteCourante(bool corriger, bool signaler) {
  return Unite().VerifierCourant(corriger, signaler);
}
bool VerifierTableCivilite(bool corriger, bool signaler) {
  return Unite().VerifierTable(corriger, signaler);
}

std::string DecrireCiviliteCourante(const TEnsembleChamps& champs, std::string_view texte,
                                    int indentation, bool enIdents, bool avecReferences) {
  return Unite().DecrireCourant(champs, texte, indentation, enIdents, avecReferences);
}

std::string DecrireCivilite(std::uint32_t numero, const TEnsembleChamps& champs,
                            std::string_view texte, int indentation, bool enIdents,
                            bool avecReferences) {
  return Unite().Decrire(numero, champs, texte, indentation, enIdents, avecReferences);
}

bool AllerALaCivilite(std::uint32_t numero) { return Unite().AllerA(numero); }

bool AllerALaCiviliteDeLibelle(std::string_view libelle) {
  TCivilite* c = Unite().Tampon();
  if (!c) return false;
  c->Libelle = libelle;
  return Unite().ChercherExact(IndexLibelle);
}

std::string LibelleCiviliteCourante() {
  const TCivilite* c = Unite().Tampon();
  return c && Unite().NumeroCourant() != 0 ? c->Libelle.str() : std::string();
}

std::string LibelleCivilite(std::uint32_t numero) {
  std::string libelle;
  Unite().AppliquerA(numero, [&] {
    libelle = LibelleCiviliteCourante();
    return true;
  });
  return libelle;
}

bool CreerCivilite(std::string_view libelle) {
  return Unite().Creer([&](void* a) { static_cast<TCivilite*>(a)->Libelle = libelle; });
}

void CreerCivilitesAvantVersion10() {
  CreerCivilitesParDefaut();
  // Older records name a civility by its place in the fixed list.
  std::uint32_t rang = 0;
  void* h = Unite().Handle();
  Unite().Parcourir(0, [&] {
    WinTranslation::MemoriserCorrespondance(h, ++rang, Unite().NumeroCourant());
    return false;
  });
}

void LireCivilitesAncienFormat(TFluxFichier& flux, std::uint32_t nombre, bool stocker) {
  if (Version::EstAnterieure(Version::VersionBase, 10, 0, 0, 0, 1))
    CreerCivilitesAvantVersion10();
  else
    Unite().LireArticlesAncienFormat(flux, nombre, stocker);
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Unite().Reinitialiser();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinCivilite
