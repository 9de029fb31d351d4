#pragma once
// What the kinds of rows of the text import share (WinImpor.h): the
// message pairs of their fields by parser code, the parsers bound to their
// bounds, the number of a row, and the steps every kind takes at the end of
// a row or of an import. Each kind's rows live in their own source.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "exchange/text/WinImpor.h"
#include "framework/DateHeure.h"
#include "framework/Traduction.h"

namespace zem::WinImpor {

// ---- Message pairs of the fields (by parser code)

inline constexpr TMessageChamp Corrige(const char* cause) { return {cause, ChampCorrige}; }
inline constexpr TMessageChamp Ignore(const char* cause) { return {cause, ChampIgnore}; }

inline constexpr TMessagesChamp MessagesTexte{
    {{}, {}, Corrige("WinImportErreurChampTropLong"), {}, {},
     Corrige("WinImportErreurBlancsEnBoutDeChaine")}};
// A text that must name a record: the same, and malformed when it names none.
inline constexpr TMessagesChamp MessagesTexteNommant{
    {{}, {}, Corrige("WinImportErreurChampTropLong"), Ignore("WinImportErreurChampMalForme"), {},
     Corrige("WinImportErreurBlancsEnBoutDeChaine")}};
// A date or a number out of its bounds is kept at the bound it passed.
inline constexpr TMessagesChamp MessagesLimites{{{},
                                          Corrige("WinImportErreurValeurHorsLimites"),
                                          Corrige("WinImportErreurValeurHorsLimites"),
                                          Ignore("WinImportErreurChampMalForme"),
                                          {},
                                          {}}};
inline constexpr TMessagesChamp MessagesEffectif{{{},
                                           Corrige("WinImportErreurValeurNegative"),
                                           Corrige("WinImportErreurSeuilMaxDepasse"),
                                           Ignore("WinImportErreurChampMalForme"),
                                           {},
                                           {}}};
inline constexpr TMessagesChamp MessagesNombreSalles{{{},
                                               Corrige("WinImportErreurValeurNegativeOuNulle"),
                                               Corrige("WinImportErreurSeuilMaxDepasse"),
                                               Ignore("WinImportErreurChampMalForme"),
                                               {},
                                               {}}};
inline constexpr TMessagesChamp MessagesApport{{{},
                                         Corrige("WinImportErreurValeurNegative"),
                                         Corrige("WinImportErreurSeuilMaxDepasse"),
                                         Ignore("WinImportErreurChampMalFormeDefaut"),
                                         {},
                                         {}}};
inline constexpr TMessagesChamp MessagesTropLong{
    {{}, {}, Corrige("WinImportErreurChampTropLong"), {}, {}, {}}};
// The principal teachers of a class: a third name dropped, or a cell that
// holds a name no teacher can have.
inline constexpr TMessagesChamp MessagesPrincipaux{{{},
                                             {},
                                             Corrige("WinImportErreurChampTropLong"),
                                             {},
                                             Ignore("WinImportErreurNomProfesseurTropLong"),
                                             {}}};
inline constexpr TMessagesChamp MessagesMaxima{{{},
                                         {},
                                         Corrige("WinImportErreurSeuilMaxDepasse"),
                                         Ignore("WinImportErreurChampMalForme"),
                                         Corrige("WinImportErreurValeurNonMultiplePasHoraire"),
                                         {}}};
inline constexpr TMessagesChamp MessagesMalForme{
    {{}, {}, {}, Ignore("WinImportErreurChampMalForme"), {}, {}}};
// A telephone keeps its digits, as many as the field holds.
inline constexpr TMessagesChamp MessagesTelephone{{{},
                                            {},
                                            Corrige("WinImportErreurChampTropLong"),
                                            Corrige("WinImportErreurFormatNumTelephone"),
                                            {},
                                            {}}};

// ---- Parsers bound to their bounds

inline auto Texte(std::size_t plusCourt, std::size_t plusLong) {
  return [=](std::string_view t, std::string& v) { return LireTexte(t, true, plusCourt, v, plusLong); };
}
inline auto DateAuPlusAujourdhui() {
  return [](std::string_view t, TDateTime& v) { return LireDate(t, v, 0, Date()); };
}
// A count between two bounds, a blank cell allowed.
struct TLireEntier {
  static constexpr bool EstUnNombre = true;
  std::int32_t PlusPetit, PlusGrand;
  int operator()(std::string_view t, std::int32_t& v) const {
    return LireEntier(t, true, PlusPetit, v, PlusGrand);
  }
};
inline TLireEntier Entier(std::int32_t plusPetit, std::int32_t plusGrand) {
  return {plusPetit, plusGrand};
}
inline auto Telephone() {
  return [](std::string_view t, std::string& v) { return LireTelephone(t, 0, 20, v); };
}

// The words of a name joined by one blank.
inline std::string NomResserre(std::string_view texte) {
  std::string r, mot;
  for (const char c : texte) {
    if (static_cast<unsigned char>(c) <= ' ') {
      if (!mot.empty()) r.append(r.empty() ? "" : " ").append(mot);
      mot.clear();
    } else {
      mot.push_back(c);
    }
  }
  if (!mot.empty()) r.append(r.empty() ? "" : " ").append(mot);
  return r;
}

// A resource name and its form.
struct TNomLu {
  std::string Nom;
  int Forme = FormeSimple;
  std::string Classe;
  std::string Partition;
};
inline auto NomRessource(int genre) {
  return [genre](std::string_view t, TNomLu& v) {
    return LireNomRessource(t, genre, v.Nom, v.Forme, v.Classe, v.Partition);
  };
}

struct TDisciplineLue {
  std::string Code;
  std::string Libelle;
};
inline auto Discipline() {
  return [](std::string_view t, TDisciplineLue& v) {
    return LireDiscipline(t, ' ', v.Code, v.Libelle);
  };
}

struct TMaxima {
  std::int32_t Jour = 0;
  std::int32_t Matin = 0;
  std::int32_t ApresMidi = 0;
};
// Read with the settings of the run, which the reader keeps.
inline auto Maxima(const TReglagesLecture& reglages) {
  return [&reglages](std::string_view t, TMaxima& v) {
    return LirePlafondsHoraires(t, v.Jour, v.Matin, v.ApresMidi, reglages);
  };
}

// The number of a row (N or N.M), written into the row state.
inline TChampImport ChampNumero(int id) {
  TChampImport c;
  c.Id = id;
  c.Titre = "WinImportNumero";
  c.Largeur = 7;
  c.Messages = MessagesMalForme;
  c.Lire = [](std::string_view t, const TMessagesChamp&) {
    TEtatLigne& e = Etat();
    std::uint8_t mode = e.ModeNumerotation;
    std::int32_t numero = 0, sousNumero = 0;
    bool pointe = false;
    const int code = LireNumero(t, mode, numero, pointe, sousNumero);
    if (code == CodeAccepte) {
      e.ModeNumerotation = mode;
      e.Numero = numero;
      e.SousNumero = sousNumero;
      e.Pointe = pointe;
    }
    return code;
  };
  return c;
}

// A level named by a text: must name one (the check looks it up).
inline auto Niveau() {
  return [](std::string_view t, std::string& v) {
    int code = LireTexte(t, true, 0, v, 10);
    if (!v.empty() && NiveauImporte(v, 0) == 0) code = CodeMalForme;
    return code;
  };
}

inline void IgnorerLigne(bool lecture, const char* raison) {
  Etat().Ignoree = true;
  if (lecture)
    SignalerLigneIgnoree(static_cast<std::uint32_t>(Etat().Ligne), Traduction::Traduire(raison));
}

inline void Trier(std::uint8_t genre) {
  if (Services.TrierListe) Services.TrierListe(genre);
}

inline std::int32_t Compte(TCompteur c) { return Compteurs()[static_cast<std::size_t>(c)]; }

// A component added to a group: the first one whatever its calendar, the
// others only of the group's calendar.
void AjouterComposante(std::uint32_t groupe, std::uint8_t genre, std::uint32_t composante);

// The rows of courses, students and formations (each in its own source).
std::unique_ptr<TGenreImport> CreerImportCours();
std::unique_ptr<TGenreImport> CreerImportEleves();
std::unique_ptr<TGenreImport> CreerImportMefs();
void AjouterTextesCours();
void AjouterTextesEleves();
void AjouterTextesMefs();

}  // namespace zem::WinImpor
