#!/usr/bin/env python3
"""Writes the consent module's templates and settings under content/Resources/Gdpr."""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "content", "Resources")


def rect(min_=(0, 0), max_=(1, 1), pos=(0, 0), size=(0, 0)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(min_), "anchorMax": list(max_),
                                                 "pivot": [0.5, 0.5], "anchoredPosition": list(pos),
                                                 "sizeDelta": list(size)}}


def image(color=(1, 1, 1, 1), sprite=None):
    fields = {"color": list(color), "raycastTarget": True}
    if sprite:
        fields["sprite"] = sprite
    return {"type": "Image", "fields": fields}


def text(value, size=28, alignment="MiddleCenter"):
    # Shrinks to fit its rect; the markup the dialog writes into it (colour, size) is read.
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "alignment": alignment, "raycastTarget": False,
                                       "resizeTextForBestFit": True, "resizeTextMinSize": min(size, 18),
                                       "resizeTextMaxSize": size}}


def button(name, label, pos, size=(460, 110), sprite="UI/Sprites/Button"):
    return {"name": name, "components": [rect((0.5, 0.5), (0.5, 0.5), pos, size), image(sprite=sprite),
                                          {"type": "Button"}],
            "children": [{"name": "Label", "components": [rect(size=(-24, -12)), text(label, 40)]}]}


def toggle(name, pos, on):
    return {"name": name,
            "components": [rect((0.5, 0.5), (0.5, 0.5), pos, (140, 70)), image(sprite="UI/Sprites/SwitchOff"),
                           {"type": "CustomToggle", "fields": {
                               "rectTransform": "#" + name + ":RectTransform",
                               "checkMark": "#" + name + "/Knob:Image",
                               "background": "#" + name + ":Image",
                               "enabledSprite": "UI/Sprites/SwitchOn", "disabledSprite": "UI/Sprites/SwitchOff",
                               "isOn": on}}],
            "children": [{"name": "Knob", "components": [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (60, 60)),
                                                         image(sprite="UI/Sprites/Circle")]}]}


def label(name, value, pos, size, font=28, links=False, alignment="MiddleCenter"):
    comps = [rect((0.5, 0.5), (0.5, 0.5), pos, size), text(value, font, alignment)]
    if links:
        comps.append({"type": "ClickableLink"})
    return {"name": name, "components": comps}


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def dialog():
    toggle_node = toggle("AcceptToggle", (-380, 20), False)
    children = [
        label("WelcomeText", "Welcome to", (0, 560), (900, 260), 60),
        label("ExplanationText", "", (0, 280), (900, 240), 40),
        label("PrivacyPolicyText", "", (90, 20), (720, 200), 36, alignment="MiddleLeft"),
        toggle_node,
        {"name": "CheckMarks", "components": [rect((0.5, 0.5), (0.5, 0.5), (0, -120), (900, 60))]},
        button("ConfirmButton", "Accept", (0, -300)),
        button("LearnMoreButton", "Learn more", (0, -460), (400, 100), "UI/Sprites/ButtonClear"),
        button("TermsOfUseButton", "Terms of use", (-230, -600), (400, 100), "UI/Sprites/ButtonClear"),
        button("PrivacyPolicyButton", "Privacy policy", (230, -600), (400, 100), "UI/Sprites/ButtonClear"),
    ]
    view = {"name": "GdprInterfaceView",
            "components": [rect(), image((0.08, 0.1, 0.16, 0.96)),
                           {"type": "GdprInterfaceView", "fields": {
                               "acceptPrivacyPolicy": "#AcceptToggle:CustomToggle",
                               "confirmButton": "#ConfirmButton:Button",
                               "learnMoreButton": "#LearnMoreButton:Button",
                               "openTermsOfUse": "#TermsOfUseButton:Button",
                               "openPrivacyPolicy": "#PrivacyPolicyButton:Button",
                               "checkMarks": "#CheckMarks",
                               "welcomeText": "#WelcomeText:Text",
                               "explanationText": "#ExplanationText:Text",
                               "privacyPolicyText": "#PrivacyPolicyText:Text"}}],
            "children": children}
    return view


def settings_window():
    ads = toggle("AdsToggle", (380, 520), True)
    analytics = toggle("AnalyticsToggle", (380, 120), True)
    confirmation = {"name": "ConfirmationScreen", "active": False,
                    "components": [rect(), image((0.05, 0.05, 0.1, 0.98))],
                    "children": [label("Question", "Some features may work less well. Apply these choices?",
                                       (0, 200), (860, 240), 48),
                                 button("ConfirmChangesButton", "Apply", (0, -80)),
                                 button("BackToChoicesButton", "Back", (0, -240), sprite="UI/Sprites/ButtonClear")]}
    view = {"name": "PrivacySettingsWindowView",
            "components": [rect(), image((0.08, 0.1, 0.16, 0.98)),
                           {"type": "PrivacySettingsWindowView", "fields": {
                               "confirmationScreen": "#ConfirmationScreen",
                               "shareAdvertisementDataToggle": "#AdsToggle:CustomToggle",
                               "shareAnalyticsAndSupportDataToggle": "#AnalyticsToggle:CustomToggle",
                               "adsPartnersLinks": "#AdsPartnersLinks:Text",
                               "analyticsPartnersLinks": "#AnalyticsPartnersLinks:Text",
                               "saveMyChoicesButton": "#SaveMyChoicesButton:Button",
                               "backToSettingsButton": "#BackToSettingsButton:Button",
                               "backToChoicesButton": "#ConfirmationScreen/BackToChoicesButton:Button",
                               "confirmChangesButton": "#ConfirmationScreen/ConfirmChangesButton:Button"}}],
            "children": [label("AdsTitle", "Share advertising data", (-110, 520), (640, 90), 44, alignment="MiddleLeft"), ads,
                         label("AdsPartnersLinks", "", (0, 360), (860, 200), 32, True),
                         label("AnalyticsTitle", "Share analytics and support data", (-110, 120), (640, 110), 44,
                               alignment="MiddleLeft"),
                         analytics,
                         label("AnalyticsPartnersLinks", "", (0, -40), (860, 200), 32, True),
                         button("SaveMyChoicesButton", "Save my choices", (0, -360)),
                         button("BackToSettingsButton", "Back", (0, -520), (400, 100), "UI/Sprites/ButtonClear"),
                         confirmation]}
    return view


def main():
    write("Gdpr/GdprInterfaceView.prefab", dialog())
    write("Gdpr/PrivacySettingsWindowView.prefab", settings_window())
    # Laid out in the game's 1080 x 1920 reference, kept whole on any window shape.
    write("Gdpr/GdprCanvas.prefab", {"name": "GdprCanvas",
                                     "components": [{"type": "Canvas", "fields": {"sortOrder": 50}}, rect(),
                                                    {"type": "CanvasScaler", "fields": {"referenceResolution": [1080, 1920],
                                                                                        "screenMatchMode": "Expand"}}]})
    write("Gdpr/EventSystem.prefab", {"name": "EventSystem", "components": [{"type": "EventSystem"}]})
    write("Gdpr/GdprRoot.prefab", {"name": "GdprRoot", "components": [{"type": "GdprRoot", "fields": {
        "offlineCountryLimitations": "Gdpr/OfflineCountryLimitations",
        "gdprInterfaceViewReference": "Gdpr/GdprInterfaceView",
        "privacySettingsWindowViewReference": "Gdpr/PrivacySettingsWindowView",
        "ownCanvasRef": "Gdpr/GdprCanvas",
        "eventSystemRef": "Gdpr/EventSystem"}}]})
    write("Installers/GdprInstaller.prefab", {"name": "GdprInstaller", "components": [{"type": "GdprInstaller", "fields": {
        "m_gdprRootPrefab": "Gdpr/GdprRoot", "m_gdprLinksSettings": "Gdpr/GdprLinksSettings"}}]})
    write("Installers/IdfaInstaller.prefab", {"name": "IdfaInstaller", "components": [{"type": "IdfaInstaller"}]})
    write("Gdpr/GdprLinksSettings.asset", {"type": "GdprLinksSettings", "fields": {
        "gdprURL": "",
        "m_requestTimeout": 3,
        "m_requestTryCount": 3,
        "m_maxReplyBytes": 4096,
        "TermsOfUseURL": "",
        "PrivacyPolicyURL": "",
        "TermsOfUseURLQuintaro": "",
        "PrivacyPolicyURLQuintaro": "",
        "QuintaroURLs": False,
        "AdvertisementPartnersURLs": [],
        "AnalyticsAndSupportPartnersURLs": [],
        "ExplanationText": "We use your data to show ads that suit you, to measure how the game is played and to keep it running well.",
        "PrivacyPolicyDescription": "I confirm that I am <age> or older and accept the Privacy Policy and the Terms of Use."}})
    write("Gdpr/OfflineCountryLimitations.asset", {"type": "OfflineCountryLimitations", "fields": {
        "CountyLimitations": [{"CountryCode": "US", "MinAge": 13}, {"CountryCode": "DE", "MinAge": 16},
                              {"CountryCode": "FR", "MinAge": 15}, {"CountryCode": "GB", "MinAge": 13}],
        "AgeWords": [{"Age": 16, "Word": "16"}, {"Age": 13, "Word": "13"}, {"Age": 14, "Word": "14"},
                     {"Age": 15, "Word": "15"}]}})


if __name__ == "__main__":
    main()
