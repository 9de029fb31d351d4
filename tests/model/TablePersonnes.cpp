/*
 * Describes two small linked tables, PERSONNE and LIEN, and gives the tests short ways to create
 * and copy their records. A table's Unite() builds its description on the first call and hands out
 * the same object from then on. Creer and Article pass through the templates Nouveau and Copie, so
 * both tables report a refusal as 0 and an absent record as zeros. The tables meet in the link's
 * Ressource, which can name a person, and in the cascades of PERSONNE.
 */
#include "TablePersonnes.h"

#include <functional>
#include <utility>

#include "model/resources/WinCivilite.h"

namespace zem::tests {

namespace {

// A record made by the table (0 when refused); a copy of a record.
template <class Rec>
std::uint32_t Nouveau(TTableDe<Rec>& unite, const std::function<void(Rec&)>& remplir) {
  // The table hands over its record as an untyped pointer, so Rec must be the very type the unit
  // was described with.
  const bool ok = unite.Creer([&](void* a) { remplir(*static_cast<Rec*>(a)); });
  return ok ? unite.NumeroCourant() : 0;
}

template <class Rec>
Rec Copie(TTableDe<Rec>& unite, std::uint32_t numero) {
  // Zeroed first, because the function below may not be run, and r is returned either way.
  Rec r{};
  unite.AppliquerA(numero, [&] {
    r = *unite.Tampon();
    return true;
  });
  return r;
}

}  // namespace

namespace Personnes {

namespace {

TDescriptionTable Description() {
  TDescripteur<TPersonne> t("PERSONNE", CodeTable, "Personne", "Personne", "la personne");
  t.Modificateur(ChampNom, &TPersonne::Nom)
      .Modificateur(ChampCivilite, &TPersonne::Civilite)
      .Modificateur(ChampParrain, &TPersonne::Parrain)
      .Modificateur(ChampAge, &TPersonne::Age,
                    {.ModifiableParDefaut = true, .Comparer = true, .Liste = true, .Mot = "AGE"});
  t.MotsCommandes("PERSONNES", WinTraitement::TGenreMot::Feminin);
  t.Reference(&TPersonne::Civilite, "NumeroCivilite", "CIVILITE", {.Champ = ChampCivilite});
  // A person may refer to another of the same table or to none. Deleting the godparent empties
  // this field and keeps the godchild.
  t.Reference(&TPersonne::Parrain, "NumeroParrain", "PERSONNE",
              {.PeutEtreVide = true,
               .Champ = ChampParrain,
               .Suppression = TSuppression::Vider,
               .Utilisation = BitParrain});
  t.Disposition(32)
      .Champ(&TPersonne::Ident, 0)
      .Champ(&TPersonne::Nom, 4)
      .Champ(&TPersonne::Civilite, 16)
      .Champ(&TPersonne::Parrain, 20)
      .Champ(&TPersonne::Age, 24)
      .ChampBooleen(&TPersonne::Extrait, 28);
  // The layout before version 11: the name takes 13 bytes from 4 to 16, the title stands at 20
  // instead of 16, and there is no age, so a person read from such a file is 18. Neither the
  // godparent nor the Extrait flag is listed.
  t.Disposition(24, AvantVersion(11))
      .Champ(&TPersonne::Ident, 0)
      .Champ(&TPersonne::Nom, 4, 13)
      .Champ(&TPersonne::Civilite, 20)
      .Constante(&TPersonne::Age, 18);
  // Counts its own calls, so that a test can tell how many records went through the hook.
  t.DispositionCourante().ApresLectureArticle = [](const void*, void*, std::int32_t, std::int32_t) {
    ++PassagesAncienneDisposition;
  };
  // Names are unique, the empty one included, so there can be one default person at most.
  // AllerAuParDefaut searches by this index, number 3: the two must change together.
  t.Index(3, true).Segment(&TPersonne::Nom, Comparai::ComparaisonString);
  t.Index(4, false).Segment(&TPersonne::Civilite, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireNom, "Nom", &TPersonne::Nom)
      .Decrire(DecrireCivilite, "Civilite", &TPersonne::Civilite)
      .Decrire(DecrireParrain, "Parrain", &TPersonne::Parrain)
      .Decrire(DecrireAge, "Age", &TPersonne::Age)
      .Decrire(DecrireExtrait, "Extrait", &TPersonne::Extrait, TGenreAffichage::VraiFaux);
  t.D.ChampsIdentification = {DecrireNom};
  t.D.ChampsLibelle = {DecrireNom};
  t.D.ChampExtraction = offsetof(TPersonne, Extrait);
  t.D.Initialiser = [](void* a) {
    static_cast<TPersonne*>(a)->Civilite = WinCivilite::NumeroCiviliteParDefaut();
  };
  // The default person is the one whose name is empty. This function, EstParDefaut and
  // AllerAuParDefaut rest on that same rule.
  t.D.CreerParDefaut = [] { Creer("", WinCivilite::NumeroCiviliteParDefaut()); };
  t.D.EstParDefaut = [](const void* a) { return static_cast<const TPersonne*>(a)->Nom.empty(); };
  // The buffer serves as the search key: the empty name is put there, then looked up exactly.
  // Whatever name the buffer held is lost.
  t.D.AllerAuParDefaut = [] {
    Unite().Tampon()->Nom = "";
    return Unite().ChercherExact(3);
  };
  // Two checks on the default person: it must not be extracted, and it must have the default
  // title, for which a repair function is given as well.
  t.EnregistrementParDefaut("la personne par défaut")
      .ControleNonExtrait("Erreur : La personne par défaut est extraite")
      .ControleParDefaut(
          "Erreur : La personne par défaut n'a pas la civilité par défaut",
          [](const TPersonne& p) { return p.Civilite == WinCivilite::NumeroCiviliteParDefaut(); },
          {}, [] { return RetablirCivilitePersonneCourante(); });
  // The links of a person go with it; its godchildren lose their godparent.
  t.Cascade("LIEN.NumeroRessource").Cascade("PERSONNE.NumeroParrain");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TPersonne>& Unite() {
  // Built at the first call and not at program start, when the things Description() uses might not
  // be ready.
  static TTableDe<TPersonne> unite(Description());
  return unite;
}

std::uint32_t Creer(const char* nom, std::uint32_t civilite, std::uint32_t parrain,
                    std::int32_t age) {
  return Nouveau<TPersonne>(Unite(), [&](TPersonne& p) {
    p.Nom = nom;
    p.Civilite = civilite;
    p.Parrain = parrain;
    p.Age = age;
  });
}

TPersonne Article(std::uint32_t numero) { return Copie(Unite(), numero); }

}  // namespace Personnes

namespace Liens {

namespace {

TDescriptionTable Description() {
  TDescripteur<TLien> t("LIEN", CodeTable, "Lien", "Lien", "le lien");
  // Ressource means nothing without Genre, which tells whether the number belongs to PERSONNE or
  // CIVILITE. Deleting the record referred to deletes the link.
  t.ReferenceSelonGenre(
      &TLien::Ressource, "NumeroRessource", &TLien::Genre, {"PERSONNE", "CIVILITE"},
      {.Suppression = TSuppression::Supprimer, .Utilisation = Personnes::BitLien});
  // The two zero bytes at 10 fill the gap after Actif, so that Duree starts at 12 and the record
  // ends at 16.
  t.Disposition(16)
      .Champ(&TLien::Ident, 0)
      .Champ(&TLien::Ressource, 4)
      .Champ(&TLien::Genre, 8)
      .Champ(&TLien::Actif, 9)
      .Zeros(10, 2)
      .Champ(&TLien::Duree, 12);
  // Before version 11 Genre and Ressource stand in the opposite order, and the link read is active
  // with a duration of 60.
  t.Disposition(12, AvantVersion(11))
      .Champ(&TLien::Ident, 0)
      .Champ(&TLien::Genre, 4)
      .Champ(&TLien::Ressource, 8)
      .Constante(&TLien::Actif, 1)
      .Constante(&TLien::Duree, 60);
  // Records from before version 10 hold no Ident, and Ressource comes first; Actif is set to 1 as
  // the file has no byte for it.
  t.DispositionAncienFormat(12, AvantVersion(10))
      .Champ(&TLien::Ressource, 0)
      .Champ(&TLien::Genre, 4)
      .Repetition(8)
      .Constante(&TLien::Actif, 1);
  // Genre leads, so links of one kind lie together, sorted by resource. Not unique: the same
  // resource may have several links.
  t.Index(3, false)
      .Segment(&TLien::Genre, Comparai::ComparaisonCaracteres)
      .Segment(&TLien::Ressource, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireRessource, "Ressource", &TLien::Ressource)
      .Decrire(DecrireGenre, "Genre", &TLien::Genre)
      .Decrire(DecrireActif, "Actif", &TLien::Actif)
      .Decrire(DecrireDuree, "Duree", &TLien::Duree, TGenreAffichage::Duree);
  t.D.ChampsIdentification = {DecrireRessource, DecrireGenre};
  t.D.ChampsLibelle = {DecrireGenre};
  t.D.Initialiser = [](void* a) { static_cast<TLien*>(a)->Actif = true; };
  return std::move(t).Description();
}

}  // namespace

TTableDe<TLien>& Unite() {
  static TTableDe<TLien> unite(Description());
  return unite;
}

std::uint32_t Creer(std::uint8_t genre, std::uint32_t ressource, bool actif, std::int32_t duree) {
  return Nouveau<TLien>(Unite(), [&](TLien& l) {
    l.Genre = genre;
    l.Ressource = ressource;
    l.Actif = actif;
    l.Duree = duree;
  });
}

TLien Article(std::uint32_t numero) { return Copie(Unite(), numero); }

}  // namespace Liens

// Both tables are declared together because each names the other, LIEN in its reference and
// PERSONNE in its cascade.
void DeclarerTablesDeTest() {
  Personnes::DeclarerTablePersonne();
  Liens::DeclarerTableLien();
}

}  // namespace zem::tests
