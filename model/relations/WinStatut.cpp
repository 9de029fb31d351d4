/*
 * Describes the STATUT table to the table engine and answers questions about its rows: kind,
 * default flag, texts, usage. Everything goes through the one table object that Unite() returns;
 * its description is built on the first call, and the lambdas stored in it run later, when the
 * engine needs them. The table has a shared current position, so a search moves it for other
 * callers too, and NumeroParDefautDe has to note it and put it back.
 */
#include "model/relations/WinStatut.h"

#include <utility>

#include "framework/Traduction.h"
#include "store/Xi.h"

namespace zem::WinStatut {

namespace {

const Traduction::TTexte TextesStatut[] = {
    {"WinStatutDefinitif", "Titulaire"},
    {"WinStatutProvisoire", "Non titulaire"},
};

std::string TexteStatut(const TStatut& s) {
  if (s.Statut == StatutDefinitif) return Traduction::Traduire("WinStatutDefinitif");
  if (s.Statut == StatutProvisoire) return Traduction::Traduire("WinStatutProvisoire");
  return std::string();
}

std::string TexteDefaut(const TStatut& s) {
  return Traduction::Traduire(s.Defaut ? "WinConst/Vrai" : "WinConst/Faux");
}

// A text between quotes, as the dump shows it.
std::string Cite(const std::string& texte) {
  std::string r(1, '\'');
  r.append(texte);
  r.push_back('\'');
  return r;
}

// The callback fills a search key. IndexDefautStatut compares Defaut, then Statut, so Libelle
// plays no part in the match. A successful search leaves the table on the status found.
bool AllerAuParDefautDe(std::uint8_t statut) {
  return Unite().AllerALaCle(IndexDefautStatut, [&](TStatut& s) {
    s.Libelle = "";
    s.Statut = statut;
    s.Defaut = true;
  });
}

std::uint32_t NumeroParDefautDe(std::uint8_t statut) {
  void* h = Unite().Handle();
  if (!h) return 0;
  // Noted before the search, which moves the position; the return to it below happens whether or
  // not a status was found.
  const std::uint32_t courant = Unite().NumeroCourant();
  const std::uint32_t numero = AllerAuParDefautDe(statut) ? Unite().NumeroCourant() : 0;
  Xi::AllerA(h, courant);
  return numero;
}

bool EstDeStatut(std::uint32_t numero, std::uint8_t statut) {
  // Stays true unless the callback runs, so a number that is no status answers true to both kinds.
  // EstStatutDefinitif and EstStatutProvisoire are therefore not opposites: test the number first
  // if that matters.
  bool oui = true;
  Unite().AppliquerA(numero, [&] {
    oui = Unite().Tampon()->Statut == statut;
    return true;
  });
  return oui;
}

TDescriptionTable Description() {
  TDescripteur<TStatut> t("STATUT", CodeTable, "Statut", "Statut", "le statut");
  t.Modificateur(ChampLibelle, &TStatut::Libelle).Modificateur(ChampStatut, &TStatut::Statut);
  // Libelle takes a length byte and 50 characters, bytes 4 to 54, which is why Statut starts at
  // 55.
  t.Disposition(TailleFichier)
      .Champ(&TStatut::Ident, 0)
      .Champ(&TStatut::Libelle, 4)
      .Champ(&TStatut::Statut, 55)
      .Champ(&TStatut::Defaut, 56);
  t.Index(IndexLibelle, true).Segment(&TStatut::Libelle, Comparai::ComparaisonString);
  // The default statuses first.
  t.Index(IndexDefautLibelle, false)
      .Segment(&TStatut::Defaut, Comparai::ComparaisonBooleensInverses)
      .Segment(&TStatut::Libelle, Comparai::ComparaisonString);
  // Defaut leads and the kind follows, which lets AllerAuParDefautDe find a default status of one
  // kind directly.
  t.Index(IndexDefautStatut, false)
      .Segment(&TStatut::Defaut, Comparai::ComparaisonBooleensInverses)
      .Segment(&TStatut::Statut, Comparai::ComparaisonCaracteres);
  t.Decrire(DecrireLibelle, "Libelle", &TStatut::Libelle)
      .DecrireTexte(DecrireGenre, "Statut", [](const TStatut& s) { return Cite(TexteStatut(s)); })
      .DecrireTexte(DecrireDefaut, "Defaut", [](const TStatut& s) { return Cite(TexteDefaut(s)); });
  t.D.ChampsLibelle = {DecrireLibelle};
  // CreerStatut calls Unite(), whose static object is still under construction while this function
  // runs, so the call must wait inside a lambda. The labels stored are the translations at the
  // time of creation.
  t.D.CreerParDefaut = [] {
    CreerStatut(Traduction::Traduire("WinStatutDefinitif"), StatutDefinitif, true);
    CreerStatut(Traduction::Traduire("WinStatutProvisoire"), StatutProvisoire, true);
  };
  t.D.EstParDefaut = [](const void* a) { return static_cast<const TStatut*>(a)->Defaut; };
  // The records that lose their status fall back to the default definitive one.
  t.D.AllerAuParDefaut = [] { return AllerAuParDefautDe(StatutDefinitif); };
  t.D.ParDefautSelonSesArticles = true;
  t.Cascade("PROFESSEUR.NumeroStatut");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TStatut>& Unite() {
  static TTableDe<TStatut> unite(Description());
  return unite;
}

bool AllerAuStatutDeLibelle(std::string_view libelle) {
  return Unite().AllerALaCle(IndexLibelle, &TStatut::Libelle, libelle);
}

bool CreerStatut(std::string_view libelle, std::uint8_t statut, bool defaut) {
  return Unite().Creer([&](void* a) {
    auto* s = static_cast<TStatut*>(a);
    s->Libelle = libelle;
    s->Statut = statut;
    s->Defaut = defaut;
  });
}

std::uint32_t NumeroStatutDefinitifParDefaut() { return NumeroParDefautDe(StatutDefinitif); }
std::uint32_t NumeroStatutProvisoireParDefaut() { return NumeroParDefautDe(StatutProvisoire); }

bool EstStatutCourantParDefaut() { return EstStatutParDefaut(); }

bool EstStatutDefinitif(std::uint32_t numero) { return EstDeStatut(numero, StatutDefinitif); }
bool EstStatutProvisoire(std::uint32_t numero) { return EstDeStatut(numero, StatutProvisoire); }

std::string TexteStatutStatutCourant() {
  // Number 0 means no current status; the buffer is then not read.
  return Unite().NumeroCourant() ? TexteStatut(*Unite().Tampon()) : std::string();
}

std::string TexteDefautStatutCourant() {
  return Unite().NumeroCourant() ? TexteDefaut(*Unite().Tampon()) : std::string();
}

// 3 is bits 0 and 1 together, so a default status counts as used even when no teacher has it.
bool EstStatutUtilise() { return UtilisationsStatutCourant(3) != 0; }

void Initialiser() {
  Traduction::AjouterTextes(TextesStatut);
  Unite().Reinitialiser();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinStatut
